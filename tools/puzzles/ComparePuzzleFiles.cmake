# Runs the puzzle generator into OUT and compares its files with the shipped ones.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the puzzle generator failed (${rc})")
endif()
foreach(i 0 1 2 3)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/dicData${i}.xml ${SHIPPED}/dicData${i}.xml
    RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "assets/kora/dicData${i}.xml differs from the generator's output: run tamu_puzzlegen")
  endif()
endforeach()
