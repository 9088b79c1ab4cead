# A whole match on the client's match harness (tests/support/match), so it needs the test support.
if(TARGET zelto_match_test_support)
  add_executable(bench_match_slingshot ${CMAKE_CURRENT_SOURCE_DIR}/match_slingshot.cpp $<TARGET_OBJECTS:zelto_allocation_counter>)
  target_link_libraries(bench_match_slingshot PRIVATE client_games_slingshot zelto_match_test_support benchmark::benchmark)
  target_include_directories(bench_match_slingshot PRIVATE ${ZELTO_ROOT})
endif()
