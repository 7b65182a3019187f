#pragma once

#include "engine/component.h"

namespace cardhall {

// A layout as it was read from its file: the recipe of a node and all inside it.
class Blueprint {
public:
    // The layout at a path such as "Prefab/UIMain"; null if there is none. Layouts are read once.
    static const Blueprint* Find(std::string_view path);
    // Reads built layout text. The nodes made from it refer to it, so it must outlive them.
    static Blueprint Parse(const std::string& layoutName, const std::string& xml);

    // A fresh, detached node. Its components are created once a parent adopts it.
    std::unique_ptr<Node> Build() const;

private:
    struct Reader;

    std::unique_ptr<Node> (*_make)(const Attributes&) = nullptr;
    Attributes _attributes;
    std::vector<Blueprint> _children;
};

// The components that layouts may name in their `script` attribute.
namespace Scripts {

void Register(const std::string& name, void (*attach)(Node&));
void Attach(const std::string& name, Node& node);

template <class T>
void Register(const std::string& name) {
    Register(name, [](Node& node) { node.Add<T>(); });
}

}  // namespace Scripts
}  // namespace cardhall
