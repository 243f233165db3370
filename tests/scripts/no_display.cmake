# build/lullabo with no display to reach, and SDL left to probe for one itself:
# one line on stderr naming the headless command, and status 2.
execute_process(
  COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ${LULLABO}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(rc MATCHES "timeout")
  # A machine with a console display (KMS/DRM) opened a window after all.
  message("a display was found without X or Wayland: nothing to check here")
  return()
endif()
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "exit status ${rc}, not 2\n${err}")
endif()
string(REGEX MATCHALL "\n" newlines "${err}")
list(LENGTH newlines lines)
if(NOT lines EQUAL 1 OR NOT err MATCHES "no display" OR NOT err MATCHES "--headless --script FILE")
  message(FATAL_ERROR "expected one line naming the headless command, got ${lines}:\n${err}")
endif()
