# Runs the game program with each option and checks what it answers.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)

function(run_game expect_rc out_var err_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            XDG_DATA_HOME=${WORK}/home ${GAME} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc STREQUAL "${expect_rc}")
    message(FATAL_ERROR "quillex ${ARGN}: exit ${rc}, expected ${expect_rc}\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

run_game(0 out err --help)
foreach(option --windowed --fullscreen --replay --version)
  if(NOT out MATCHES "${option}")
    message(FATAL_ERROR "--help does not mention ${option}:\n${out}")
  endif()
endforeach()

run_game(0 out err --version)
if(NOT out MATCHES "^quillex [0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version printed: ${out}")
endif()

run_game(2 out err --no-such-option)
if(NOT err MATCHES "no-such-option")
  message(FATAL_ERROR "an unknown option is not named: ${err}")
endif()

run_game(1 out err --replay ${WORK}/missing.rpy)
if(NOT err MATCHES "missing.rpy")
  message(FATAL_ERROR "a missing replay is not named: ${err}")
endif()

run_game(1 out err --windowed)
if(NOT err MATCHES "no display")
  message(FATAL_ERROR "without a display the game did not say so: ${err}")
endif()
if(EXISTS ${WORK}/home/quillex)
  message(FATAL_ERROR "the player's folder was made although the game could not start")
endif()
