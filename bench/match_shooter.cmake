# A whole match on the client's match harness against the enemy stand-ins, so it needs the test support.
if(TARGET zelto_shooter_test_support)
  add_executable(bench_match_shooter ${CMAKE_CURRENT_SOURCE_DIR}/match_shooter.cpp $<TARGET_OBJECTS:zelto_allocation_counter>)
  target_link_libraries(bench_match_shooter PRIVATE client_games_shooter zelto_shooter_test_support benchmark::benchmark)
  target_include_directories(bench_match_shooter PRIVATE ${ZELTO_ROOT})
endif()
