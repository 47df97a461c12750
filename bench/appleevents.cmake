# The cost of one SetQuorvant against aereceiver, as a ratio to a bare QtDBus call that carries
# the same message to the same receiver in the same run.
quorvant_add_benchmark(bench_apple_event SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppleEventSendBench.cpp
  LIBS quorvant_system)
add_dependencies(bench_apple_event aereceiver)
