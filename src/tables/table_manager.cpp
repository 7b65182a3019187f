/*
 * Makes the built-in assets the default source of the tables, and answers global variable lookups
 * from the one TableManager, which must exist by then.
 */
#include "tables/table_manager.h"

#include "core/resource_manager.h"

namespace cardhall {
namespace {

// An absent asset stays distinct from an empty one: nullopt makes TableSet throw "is missing",
// while zero bytes go on to LoadText.
std::optional<Bytes> BuiltInTable(const std::string& name) {
    const std::optional<std::string> file = ResourceManager::LoadAsset(name);
    if (!file) return std::nullopt;
    return Bytes(file->begin(), file->end());
}

}  // namespace

TableManager::TableManager() : TableManager(BuiltInTable) {}

int GlobalInt(E_g_global_var id) {
    return Tables().GlobalVarTable.GetVarInt(id);
}

float GlobalFloat(E_g_global_var id) {
    return Tables().GlobalVarTable.GetVarFloat(id);
}

std::string GlobalString(E_g_global_var id) {
    return Tables().GlobalVarTable.GetVarString(id);
}

}  // namespace cardhall
