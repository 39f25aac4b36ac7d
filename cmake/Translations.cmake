# The languages of translations/languages.txt: every one's code, the shipped ones' list compiled
# into the program, and for a build with Qt their .qm catalogues, built
# by lrelease beside the program together with Qt's own qtbase_<code>.qm from Debian's
# qt6-translations-l10n, so the build tree runs like the installed program.
set(_languages_file ${PROJECT_SOURCE_DIR}/translations/languages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_languages_file})
file(STRINGS ${_languages_file} _language_lines REGEX "^[A-Za-z_]+[ \t]+(shipped|pending)")
set(SORVANTA_SHIPPED_LANGUAGES)
set(SORVANTA_ALL_LANGUAGES)
foreach(_line IN LISTS _language_lines)
  string(REGEX MATCH "^([A-Za-z_]+)[ \t]+(shipped|pending)" _ "${_line}")
  list(APPEND SORVANTA_ALL_LANGUAGES ${CMAKE_MATCH_1})
  if(CMAKE_MATCH_2 STREQUAL "shipped")
    list(APPEND SORVANTA_SHIPPED_LANGUAGES ${CMAKE_MATCH_1})
  endif()
endforeach()

set(_quoted)
foreach(_code IN LISTS SORVANTA_SHIPPED_LANGUAGES)
  list(APPEND _quoted "\"${_code}\"")
endforeach()
list(LENGTH SORVANTA_SHIPPED_LANGUAGES _shipped_count)
list(JOIN _quoted ", " _quoted)
# The program's list of shipped languages, written as a source of its own (rewritten only when it
# changes, so a configure does not rebuild the program).
set(SORVANTA_LANGUAGES_SOURCE ${CMAKE_BINARY_DIR}/generated/shipped_languages.cpp)
set(_source_text "// Made by CMake from translations/languages.txt.\n#include \"language_choice.h\"\n\n#include <array>\n\nnamespace sorvanta {\n\nnamespace {\nconstexpr std::array<std::string_view, ${_shipped_count}> SHIPPED{${_quoted}};\n}  // namespace\n\nstd::span<const std::string_view> shipped_languages() { return SHIPPED; }\n\n}  // namespace sorvanta\n")
if(EXISTS ${SORVANTA_LANGUAGES_SOURCE})
  file(READ ${SORVANTA_LANGUAGES_SOURCE} _old_source)
else()
  set(_old_source "")
endif()
if(NOT _old_source STREQUAL _source_text)
  file(WRITE ${SORVANTA_LANGUAGES_SOURCE} "${_source_text}")
endif()

# Builds the catalogues of the shipped languages into folder; the target name is sorvanta_translations.
function(sorvanta_translations folder)
  find_program(SORVANTA_LRELEASE lrelease HINTS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH)
  if(NOT SORVANTA_LRELEASE)
    message(WARNING "lrelease not found (qt6-l10n-tools): the program runs in English only")
    add_custom_target(sorvanta_translations)
    return()
  endif()
  set(_qt_catalogues /usr/share/qt6/translations)
  set(_outputs)
  foreach(_code IN LISTS SORVANTA_SHIPPED_LANGUAGES)
    set(_ts ${PROJECT_SOURCE_DIR}/translations/sorvanta_${_code}.ts)
    set(_qm ${folder}/sorvanta_${_code}.qm)
    add_custom_command(OUTPUT ${_qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${SORVANTA_LRELEASE} -silent -nounfinished ${_ts} -qm ${_qm}
      DEPENDS ${_ts} VERBATIM)
    list(APPEND _outputs ${_qm})
    if(EXISTS ${_qt_catalogues}/qtbase_${_code}.qm)
      add_custom_command(OUTPUT ${folder}/qtbase_${_code}.qm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${_qt_catalogues}/qtbase_${_code}.qm ${folder}/qtbase_${_code}.qm
        DEPENDS ${_qt_catalogues}/qtbase_${_code}.qm VERBATIM)
      list(APPEND _outputs ${folder}/qtbase_${_code}.qm)
    endif()
  endforeach()
  add_custom_target(sorvanta_translations ALL DEPENDS ${_outputs})
endfunction()
