function(sorvanta_warnings target)
  if(MSVC)
    # Sources are UTF-8 (emoji in product texts); without /utf-8 MSVC reads them in the ANSI code page.
    target_compile_options(${target} PRIVATE /W4 /utf-8 /permissive-)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  endif()
endfunction()
