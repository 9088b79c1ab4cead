add_executable(bench_signin_menu ${CMAKE_CURRENT_SOURCE_DIR}/signin_menu.cpp)
target_link_libraries(bench_signin_menu PRIVATE zelto_app benchmark::benchmark)
target_include_directories(bench_signin_menu PRIVATE ${ZELTO_ROOT})
