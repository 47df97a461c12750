# Builds each probe target and fails unless every one fails to compile because the compiler
# cannot find its Qt header. Any other outcome (it compiles, or fails for another reason) is a
# broken layer or a broken probe, and says which.
foreach(probe ${PROBES})
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(FATAL_ERROR "${probe}: a Qt header compiled in a layer that must not see Qt")
  endif()
  if(NOT "${out}${err}" MATCHES "(QWidget|QDBusConnection): No such file or directory")
    message(FATAL_ERROR "${probe}: failed, but not for want of its Qt header:\n${out}${err}")
  endif()
  message(STATUS "${probe}: its Qt header is out of reach, as it must be")
endforeach()
