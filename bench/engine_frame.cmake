add_executable(bench_engine_frame ${CMAKE_CURRENT_SOURCE_DIR}/engine_frame.cpp)
target_link_libraries(bench_engine_frame PRIVATE platform_engine platform_render platform_ui benchmark::benchmark)
target_include_directories(bench_engine_frame PRIVATE ${ZELTO_ROOT})
