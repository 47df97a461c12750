quorvant_add_benchmark(runtime_bench SOURCES RuntimeBench.cpp FieldClass.cpp)
