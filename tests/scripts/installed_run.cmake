# Installs the build into a fresh prefix, then runs the installed app headless
# from a folder of its own, as run_script.cmake does, and checks that it found
# all its files there:
#   cmake -DBUILD=build-dir -DPREFIX=dir -DSCRIPT=x.script -DOUT=dir [-DSHOTS=..] [-DSIZE=..] -P installed_run.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
foreach(f bin/lullabo share/lullabo/library.scene.json share/lullabo/fonts/Font1.ttf share/doc/lullabo/copyright)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
unset(ENV{LULLABO_ASSETS})
set(LULLABO ${PREFIX}/bin/lullabo)
include(${CMAKE_CURRENT_LIST_DIR}/run_script.cmake)
if(out MATCHES "(missing|not loaded|cannot)[^\n]*")
  message(FATAL_ERROR "the installed app did not find its files: ${CMAKE_MATCH_0}\n${out}")
endif()
