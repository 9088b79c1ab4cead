# Links `target` to each listed target that exists, so that an area can be
# configured while the areas it will use are still being written.
function(zelto_link_if_present target)
  foreach(dep ${ARGN})
    if(TARGET ${dep})
      target_link_libraries(${target} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()
