# The cost of one SetQuorvant against aereceiver, as a ratio to a bare QtDBus call that carries
# the same message to the same receiver in the same run.
quorvant_add_benchmark(bench_apple_event SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppleEventSendBench.cpp
  LIBS quorvant_system)
add_dependencies(bench_apple_event aereceiver)

# The decoder's time per entry from 1k to 100k entries, and a send's time to False against a
# receiver that never answers, against its bound.
quorvant_add_benchmark(bench_apple_event_decode
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppleEventDecodeBench.cpp)
if(TARGET ae_test_receiver)
  add_dependencies(bench_apple_event_decode ae_test_receiver)
endif()
