# Runs one golden script three ways: twice live and once as a replay of the
# first run's recording. All three must print the same digests, and those
# must equal the stored .digests file when there is one.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(STRINGS ${SCRIPT} every_line REGEX "^# digest-every [0-9]+")
string(REGEX REPLACE "^# digest-every " "" every "${every_line}")
if(NOT every)
  set(every 60)
endif()
file(STRINGS ${SCRIPT} stage_line REGEX "^# stage [0-9]+")
string(REGEX REPLACE "^# stage " "" stage "${stage_line}")
if(NOT stage)
  set(stage 1)
endif()
file(MAKE_DIRECTORY ${WORK})

function(run_sim out_var)
  execute_process(COMMAND ${SIM} ${ARGN} --digest-every ${every} --content ${CONTENT} ${stage_args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quillex-sim failed (${rc}): ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

set(stage_args --stage ${stage})
run_sim(first --script ${SCRIPT} --save-replay ${WORK}/recorded.rpy)
run_sim(second --script ${SCRIPT})
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs of the same script differ:\n${first}\n---\n${second}")
endif()

# The replay has no script to say where it stops, so it runs as many frames,
# on the stage the recording began.
string(REGEX MATCH "end frame ([0-9]+)" _ "${first}")
set(frames ${CMAKE_MATCH_1})
run_sim(replayed --replay ${WORK}/recorded.rpy --frames ${frames})
string(REGEX REPLACE "\nend [^\n]*\n?$" "" first_frames "${first}")
string(REGEX REPLACE "\nend [^\n]*\n?$" "" replayed_frames "${replayed}")
if(NOT first_frames STREQUAL replayed_frames)
  message(FATAL_ERROR "the replay differs from the recorded run:\n${first}\n---\n${replayed}")
endif()
# The check file saved beside it agrees.
execute_process(COMMAND ${SIM} --verify ${WORK}/recorded.rpy --content ${CONTENT}
  OUTPUT_VARIABLE verified RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recorded replay does not verify against its check file:\n${verified}")
endif()

if(EXISTS ${dir}/${name}.digests)
  file(READ ${dir}/${name}.digests expected)
  if(NOT first STREQUAL expected)
    message(FATAL_ERROR "digests changed for ${name}:\nexpected:\n${expected}\ngot:\n${first}")
  endif()
endif()
