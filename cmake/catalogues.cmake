# The game's texts in other languages: each po/<code>.po is compiled by msgfmt (Debian's gettext)
# into <build>/locale/<code>.mo, which the game reads when that language is chosen, and installed
# to the share folder beside the pictures. A new language is a new .po file and nothing else.
find_program(SK_MSGFMT msgfmt REQUIRED)
file(GLOB sk_po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(sk_mo_files)
foreach(po ${sk_po_files})
  get_filename_component(code ${po} NAME_WE)
  set(mo ${CMAKE_BINARY_DIR}/locale/${code}.mo)
  add_custom_command(OUTPUT ${mo}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale
                     COMMAND ${SK_MSGFMT} --check-format --check-header --output-file=${mo} ${po}
                     DEPENDS ${po}
                     COMMENT "Compiling the texts of po/${code}.po")
  list(APPEND sk_mo_files ${mo})
endforeach()
add_custom_target(sk_catalogues ALL DEPENDS ${sk_mo_files})
add_dependencies(stallkeeper sk_catalogues)
install(FILES ${sk_mo_files} DESTINATION ${SK_SHARE_DIR}/locale)

if(SK_BUILD_TESTS)
  # Every text with Chinese in the game's sources has a translation in every po/<code>.po.
  find_program(SK_MSGCMP msgcmp REQUIRED)
  enable_testing()
  add_test(NAME TextsHaveTranslations COMMAND ${CMAKE_SOURCE_DIR}/scripts/update_po.sh --check)
endif()
