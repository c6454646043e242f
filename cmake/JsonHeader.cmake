# nlohmann's header defines its two string literals ("..."_json and
# "..."_json_pointer) inline, and g++ instantiates all they call, the whole
# parser of nlohmann::json, in every source that includes the header, though
# nothing here uses them: about 0.8 s and 40 MB a source. The build includes a
# copy of the header made here, whose literals are declared and not defined;
# a header whose literals read otherwise is included as it is.
get_target_property(farm_json_includes nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
find_file(FARM_JSON_HEADER nlohmann/json.hpp PATHS ${farm_json_includes} NO_DEFAULT_PATH)
if(FARM_JSON_HEADER)
  file(READ "${FARM_JSON_HEADER}" farm_json_text)
  set(farm_json_trimmed TRUE)
  # A literal's definition becomes its declaration (its text holds semicolons,
  # so it cannot pass through a CMake list).
  function(farm_json_declare definition declaration)
    string(FIND "${farm_json_text}" "${definition}" at)
    if(at EQUAL -1)
      set(farm_json_trimmed FALSE PARENT_SCOPE)
    endif()
    string(REPLACE "${definition}" "${declaration}" text "${farm_json_text}")
    set(farm_json_text "${text}" PARENT_SCOPE)
  endfunction()
  farm_json_declare(
    "inline nlohmann::json operator \"\" _json(const char* s, std::size_t n)\n{\n    return nlohmann::json::parse(s, s + n);\n}"
    "nlohmann::json operator \"\" _json(const char* s, std::size_t n);")
  farm_json_declare(
    "inline nlohmann::json::json_pointer operator \"\" _json_pointer(const char* s, std::size_t n)\n{\n    return nlohmann::json::json_pointer(std::string(s, n));\n}"
    "nlohmann::json::json_pointer operator \"\" _json_pointer(const char* s, std::size_t n);")
  if(farm_json_trimmed)
    set(farm_json_dir "${CMAKE_BINARY_DIR}/json-header")
    # Written only when it differs, so that configuring again rebuilds nothing.
    file(MAKE_DIRECTORY "${farm_json_dir}/nlohmann")
    file(WRITE "${farm_json_dir}/json.hpp.new" "${farm_json_text}")
    file(COPY_FILE "${farm_json_dir}/json.hpp.new" "${farm_json_dir}/nlohmann/json.hpp" ONLY_IF_DIFFERENT)
    include_directories(BEFORE SYSTEM "${farm_json_dir}")
  else()
    message(STATUS "nlohmann/json.hpp: its literals read otherwise; the header is included as it is")
  endif()
endif()
