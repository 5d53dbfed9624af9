# The demonstration replay of the idle title: the headless runner plays the
# checked-in input script on the forged content and saves the stream it
# recorded into the pack, so the demo always matches the current game.
set(QX_DEMO_SCRIPT ${CMAKE_SOURCE_DIR}/content/demo/mihon.script)
set(QX_DEMO_REPLAY ${QX_CONTENT_DIR}/data_noenc/mihon.rpy)
add_custom_command(
  OUTPUT ${QX_DEMO_REPLAY}
  COMMAND quillex-sim --script ${QX_DEMO_SCRIPT} --difficulty 1
          --save-replay ${QX_DEMO_REPLAY} --content ${QX_CONTENT_DIR}
  DEPENDS quillex-sim ${QX_DEMO_SCRIPT} ${CMAKE_BINARY_DIR}/content.stamp
  COMMENT "Recording the demonstration replay"
  VERBATIM)
add_custom_target(demo_replay ALL DEPENDS ${QX_DEMO_REPLAY})
add_dependencies(demo_replay content)
