quorvant_add_fuzzer(fuzz_val SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_val.cpp)
