// The note text the songs are written in: what each construct turns into,
// and that mistakes are refused with a message instead of played wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "sequencer.hpp"

namespace forge::audio {
namespace {

// Builds a minimal song around the given pattern text. The tempo is 120 bpm, which the loop test
// relies on.
SongDef songWith(const char* patterns) {
  SongDef song{"test.ogg", 1, 120.0, true, 0.0, 1.0f, 3, 0.3f, patterns, {}};
  return song;
}

// EXPECT rather than ASSERT lets a failed parse still return out, so the caller's own size checks
// report the failure.
VoiceEvents parseOk(const char* patterns, const char* instrument, const char* arrangement) {
  SongDef song = songWith(patterns);
  VoiceDef voice{instrument, 1.0f, 0.0f, 0.0f, arrangement};
  VoiceEvents out;
  std::string error;
  EXPECT_TRUE(parseVoice(song, voice, out, error)) << error;
  return out;
}

TEST(NoteText, NotesLengthsChordsRestsAndHolds) {
  VoiceEvents v = parseOk("@p c4:4 c#5 bb3:2 r:2 a3+c4+e4:1 -:1 -:2 |", "lead", "p");
  ASSERT_EQ(v.events.size(), 6u);
  // The steps add up as 4 + 4 + 2 + 2 + 1 + 1 + 2 = 16, which fills one bar.
  EXPECT_EQ(v.totalSteps, 16);
  // Notes use MIDI numbering, where c4 is 60. So c#5 is 73, bb3 is 58, a3 is 57 and e4 is 64.
  EXPECT_EQ(v.events[0].midi, 60.0);
  EXPECT_EQ(v.events[0].length, 4);
  EXPECT_EQ(v.events[1].midi, 73.0);  // c#5, length sticks at 4
  EXPECT_EQ(v.events[1].step, 4);
  EXPECT_EQ(v.events[1].length, 4);
  EXPECT_EQ(v.events[2].midi, 58.0);  // bb3
  EXPECT_EQ(v.events[2].step, 8);
  // The chord starts after the rest and both holds lengthen all three notes.
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(v.events[k].step, 12);
    EXPECT_EQ(v.events[k].length, 4);
  }
  EXPECT_EQ(v.events[3].midi, 57.0);
  EXPECT_EQ(v.events[5].midi, 64.0);
}

TEST(NoteText, ArrangementTransposesRepeatsAndRests) {
  VoiceEvents v = parseOk("@p c4:16 |", "bass", "p p+7 _ p-12*2");
  // The arrangement gives p, p+7, one silent bar, then p-12 twice, which is 5 bars of 16 steps.
  EXPECT_EQ(v.totalSteps, 5 * 16);
  ASSERT_EQ(v.events.size(), 4u);
  // Transposition is in semitones, so 60 + 7 = 67 and 60 - 12 = 48.
  EXPECT_EQ(v.events[1].midi, 67.0);
  EXPECT_EQ(v.events[1].step, 16);
  EXPECT_EQ(v.events[2].midi, 48.0);
  EXPECT_EQ(v.events[2].step, 48);  // after one silent bar
  // The second repetition of p-12 starts one bar after the first.
  EXPECT_EQ(v.events[3].step, 64);
}

TEST(NoteText, DrumHitsAndVelocities) {
  // Joining hits with "+" puts both at step 0. The apostrophe lowers velocity below 1, "!" raises
  // it above 1, and X is the crash.
  VoiceEvents v = parseOk("@d K+H:4 S' H! X:4 |", "drums", "d");
  ASSERT_EQ(v.events.size(), 5u);
  EXPECT_EQ(v.events[0].drum, static_cast<int>(Drum::Kick));
  EXPECT_EQ(v.events[1].drum, static_cast<int>(Drum::ClosedHat));
  EXPECT_EQ(v.events[1].step, 0);
  EXPECT_LT(v.events[2].velocity, 1.0f);
  EXPECT_GT(v.events[3].velocity, 1.0f);
  EXPECT_EQ(v.events[4].drum, static_cast<int>(Drum::Crash));
}

struct BadText {
  const char* what;
  const char* patterns;
  const char* instrument;
  const char* arrangement;
};

void PrintTo(const BadText& b, std::ostream* os) { *os << b.what; }

class RefusedText : public ::testing::TestWithParam<BadText> {};

// A refusal must both return false and leave a non-empty message.
TEST_P(RefusedText, FailsWithAMessage) {
  const BadText& bad = GetParam();
  SongDef song = songWith(bad.patterns);
  VoiceDef voice{bad.instrument, 1.0f, 0.0f, 0.0f, bad.arrangement};
  VoiceEvents out;
  std::string error;
  EXPECT_FALSE(parseVoice(song, voice, out, error));
  EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    All, RefusedText,
    ::testing::Values(BadText{"bar line mid-bar", "@p c4:4 | c4:12 |", "lead", "p"},
                      BadText{"part of a bar", "@p c4:12", "lead", "p"},
                      BadText{"unknown pattern", "@p c4:16", "lead", "q"},
                      BadText{"drum in a melody", "@p K:16", "lead", "p"},
                      BadText{"note in the drums", "@p c4:16", "drums", "p"},
                      BadText{"not a note", "@p h4:16", "lead", "p"},
                      BadText{"hold with nothing", "@p -:16", "lead", "p"},
                      BadText{"zero length", "@p c4:0 c4:16", "lead", "p"},
                      BadText{"repeated name", "@p c4:16 @p c4:16", "lead", "p"},
                      BadText{"notes before a name", "c4:16 @p c4:16", "lead", "p"},
                      BadText{"bad arrangement", "@p c4:16", "lead", "p*x"}),
    [](const ::testing::TestParamInfo<BadText>& info) {
      // Turns the description into a test name by replacing spaces and other characters that are
      // not letters or digits with underscores.
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(Render, VoicesOfDifferentLengthsAreRefused) {
  // Voice a plays one bar and voice b plays two, so the song cannot be rendered, and the error
  // must mention the length.
  SongDef song = songWith("@a c4:16 | @b c4:16 | c4:16 |");
  song.voices[0] = {"lead", 1.0f, 0.0f, 0.0f, "a"};
  song.voices[1] = {"bass", 1.0f, 0.0f, 0.0f, "b"};
  RenderedSong out;
  std::string error;
  EXPECT_FALSE(renderSong(song, out, error));
  EXPECT_NE(error.find("length"), std::string::npos) << error;
}

TEST(Render, LoopIsExactlyItsBarsAndWrapsTheTailIntoTheStart) {
  // One bar at 120 bpm is 2 s; a long note in the last bar rings past the end
  // and must come back at the start instead of being cut off.
  SongDef song = songWith("@a r:8 c4:8 |");
  song.voices[0] = {"pad", 1.0f, 0.0f, 0.0f, "a"};
  RenderedSong out;
  std::string error;
  ASSERT_TRUE(renderSong(song, out, error)) << error;
  // One bar at 120 bpm is 2 s, and 2 s × 44100 = 88200 samples.
  EXPECT_EQ(out.audio.size(), 88200u);
  EXPECT_EQ(out.loopSamples, 88200);
  float startLevel = 0.0f;
  // The first 2000 samples (about 45 ms) must carry the release of the note that starts halfway
  // through the bar.
  for (size_t i = 0; i < 2000; ++i) startLevel = std::max(startLevel, std::fabs(out.audio.left[i]));
  EXPECT_GT(startLevel, 0.001f) << "the release should wrap into the first bar";
  // With the tail wrapped, the last sample lands close to the first, so the loop seam stays under
  // 0.05.
  EXPECT_LT(std::fabs(out.audio.left.front() - out.audio.left.back()), 0.05f);
}

}  // namespace
}  // namespace forge::audio
