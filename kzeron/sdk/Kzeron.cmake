# What a generated C++ project takes from the mapping library besides the
# target Kzeron: the packages the target links (Qt's Core5Compat, for
# QLinkedList, when installed), the libraries to link and the grouping of
# its sources.

find_package(Qt6 REQUIRED COMPONENTS Core Gui Sql)
find_package(Qt6 QUIET COMPONENTS Core5Compat)
find_package(Boost REQUIRED COMPONENTS serialization)

# Libraries linked only when the linked code uses them (QLinkedList's).
set(CMAKE_LINK_LIBRARY_USING_KZ_AS_NEEDED "LINKER:--push-state,--as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_KZ_AS_NEEDED_SUPPORTED TRUE)

set(KZ_LIBRARIES Qt6::Core Qt6::Sql)

# Groups the files of the list (separated by ";") by their folder.
function(kz_auto_source_group sources)
   foreach(source IN LISTS sources)
      get_filename_component(folder "${source}" DIRECTORY)
      string(REGEX REPLACE "^\\./" "" folder "${folder}")
      string(REPLACE "/" "\\" group "${folder}")
      source_group("${group}" FILES "${source}")
   endforeach()
endfunction()
