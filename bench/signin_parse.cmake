add_executable(bench_signin_parse ${CMAKE_CURRENT_SOURCE_DIR}/signin_parse.cpp)
target_link_libraries(bench_signin_parse PRIVATE client_models benchmark::benchmark)
target_include_directories(bench_signin_parse PRIVATE ${ZELTO_ROOT})
