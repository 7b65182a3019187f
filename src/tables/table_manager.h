#pragma once

#include "engine/component.h"
#include "engine/services.h"
#include "tables/local_text.h"
#include "tables/table_set.h"

namespace cardhall {

// The client's configuration. It loads as it is added to the scene, which must be before anything reads a
// text; a missing or cut-short file makes that Node::Add throw TableError.
class TableManager : public Component, public Singleton<TableManager>, public TableSet {
public:
    // Reads the built-in table files.
    TableManager();
    explicit TableManager(const TableSource& source) : TableSet(source) {}
};

inline const TableSet& Tables() {
    return TableManager::Instance();
}

// A global variable; -1 or the empty text when it has no row.
int GlobalInt(E_g_global_var id);
float GlobalFloat(E_g_global_var id);
std::string GlobalString(E_g_global_var id);

}  // namespace cardhall
