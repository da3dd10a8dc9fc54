# What a generated C++ project takes from the mapping library besides the
# target Kzeron: the packages the target links (Qt's Core5Compat, for
# QLinkedList, when installed), the libraries to link and the grouping of
# its sources.

# The packages' targets are global: a program that adds the generated
# project's folder and links its target sees them in its own folder too.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Sql)
find_package(Qt6 QUIET COMPONENTS Core5Compat)
find_package(Boost REQUIRED COMPONENTS serialization)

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
