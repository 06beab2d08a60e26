# Installs the build into two prefixes of its own, one with a blank in its path, and checks
# that each installed desktop entry starts the program installed beside it by its absolute
# path, so that the menu finds the game where that prefix's bin is not on the PATH.
#
# Run as: cmake -DBUILD=<build dir> -DWORK=<scratch dir> -DBINDIR=<bin dir of the install>
#               [-DVALIDATE=<desktop-file-validate>] -P install_desktop_entry.cmake
foreach(name plain "with blank")
  set(prefix "${WORK}/${name}")
  file(REMOVE_RECURSE "${prefix}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
                  OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing into ${prefix} failed: ${result}")
  endif()

  set(entry "${prefix}/share/applications/trimea.desktop")
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  set(program "${prefix}/${BINDIR}/trimea")
  # A path with a blank stands in double quotes.
  if(prefix MATCHES " ")
    set(expected "Exec=\"${program}\"")
  else()
    set(expected "Exec=${program}")
  endif()
  if(NOT exec STREQUAL expected)
    message(FATAL_ERROR "${entry} says\n  ${exec}\nwhere it should say\n  ${expected}")
  endif()
  if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
    message(FATAL_ERROR "the desktop entry names ${program}, which was not installed")
  endif()

  if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "desktop-file-validate finds fault with ${entry}")
    endif()
  endif()
  message(STATUS "${name}: ${exec}")
endforeach()
