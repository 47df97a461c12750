# The decoding of an Apple event's parameters, as the stand-in receiver runs it on every call.
quorvant_add_fuzzer(fuzz_apple_event SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_apple_event.cpp)
