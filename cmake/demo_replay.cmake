# The demonstration replay of the idle title is a committed pilot run
# (content/demo/mihon.rpy, with its check file mihon.chk beside it); the
# build copies it into the pack. README.md says how to record it again after
# a deliberate change of the game.
set(QX_DEMO_FIXTURE ${CMAKE_SOURCE_DIR}/content/demo/mihon.rpy)
set(QX_DEMO_REPLAY ${QX_CONTENT_DIR}/data_noenc/mihon.rpy)
add_custom_command(
  OUTPUT ${QX_DEMO_REPLAY}
  COMMAND ${CMAKE_COMMAND} -E copy ${QX_DEMO_FIXTURE} ${QX_DEMO_REPLAY}
  DEPENDS ${QX_DEMO_FIXTURE} ${CMAKE_BINARY_DIR}/content.stamp
  COMMENT "Copying the demonstration replay"
  VERBATIM)
add_custom_target(demo_replay ALL DEPENDS ${QX_DEMO_REPLAY})
add_dependencies(demo_replay content)
