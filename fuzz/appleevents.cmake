# The decoding of an Apple event's parameters, as the stand-in receiver runs it on every call.
quorvant_add_fuzzer(fuzz_apple_event SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_apple_event.cpp)
# Records of many entries: repeated keywords and the descriptor limit, against a model.
quorvant_add_fuzzer(fuzz_apple_record_large
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_apple_record_large.cpp)
