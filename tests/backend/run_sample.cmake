# Runs build/lullabo headless on the sample scene with its script and checks
# the exit status, the debug lines and the screenshots.
#   cmake -DLULLABO=... -DSCRIPT=... -DOUT=... -P run_sample.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${LULLABO} --headless --script ${SCRIPT} --scene samples/sample.scene.json
  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${out}${err}")
endif()
if(NOT out STREQUAL "Sample: bird plays frames 1-24\nSample: bird plays frames 1-24\n")
  message(FATAL_ERROR "unexpected debug lines:\n${out}${err}")
endif()
foreach(shot sample-before sample-tapped sample-again)
  if(NOT EXISTS ${OUT}/${shot}.png)
    message(FATAL_ERROR "no ${shot}.png")
  endif()
endforeach()
