# tonvista_expose_headers(TARGET): the headers of the current folder, and only those, become
# TARGET's interface, included as "FOLDER/Name.h" (FOLDER is the folder's path from the top).
# The include directory is a folder of the build that holds one link, to this source folder: a
# file finds another folder's headers only through a target it links, so a lower layer cannot
# include a higher one's header by accident.
function(tonvista_expose_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
