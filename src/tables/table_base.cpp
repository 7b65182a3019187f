/*
 * Words a table fault as one sentence: "c_chat_table" with "is missing" gives "The table file
 * Tables/c_chat_table is missing."
 */
#include "tables/table_base.h"

#include <fmt/format.h>

namespace cardhall {

TableError::TableError(std::string_view file, std::string_view fault)
    : std::runtime_error(fmt::format("The table file Tables/{} {}.", file, fault)) {}

}  // namespace cardhall
