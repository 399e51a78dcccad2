# The rate table files the program ships, read from the one list of them,
# kRateTableFiles in src/rates/rate_table_files.h, so that laying the files
# beside the program, installing and packaging them follow that list:
# TAMBLOR_RATE_TABLE_FILES holds their paths in data/.
set(tamblor_table_list ${PROJECT_SOURCE_DIR}/src/rates/rate_table_files.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tamblor_table_list})
file(STRINGS ${tamblor_table_list} tamblor_table_entries REGEX "RateTableFile{RateTableId::")
set(TAMBLOR_RATE_TABLE_FILES)
foreach(entry IN LISTS tamblor_table_entries)
  if(NOT entry MATCHES "RateTableId::[A-Za-z]+, *\"([^\"]+)\"")
    message(FATAL_ERROR "Cannot read the file name of a rate table from: ${entry}")
  endif()
  list(APPEND TAMBLOR_RATE_TABLE_FILES ${TAMBLOR_DATA_DIR}/${CMAKE_MATCH_1})
endforeach()
if(NOT TAMBLOR_RATE_TABLE_FILES)
  message(FATAL_ERROR "No rate table found in ${tamblor_table_list}")
endif()
