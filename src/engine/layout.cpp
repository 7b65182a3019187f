/*
 * Reads layout XML into a tree of Blueprints and builds nodes from it. Find loads a layout by path
 * and keeps it; Parse turns the text into one Blueprint per element; Build makes the nodes, whose
 * Assemble then attaches their scripts through the registry. A script must therefore be registered
 * before a layout that names it is built.
 */
#include "engine/layout.h"

#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>

#include "engine/assets.h"
#include "engine/controls/controls.h"
#include "engine/services.h"

namespace cardhall {
namespace {

using Maker = std::unique_ptr<Node> (*)(const Attributes&);

// The extra template arguments are fixed at compile time, so Row, Column and Grid share one class
// yet fit the same plain function pointer.
template <class T, auto... kArguments>
std::unique_ptr<Node> Make(const Attributes& attributes) {
    return std::make_unique<T>(attributes, kArguments...);
}

const std::map<std::string_view, Maker> kElements = {
    {"Node", Make<Node>},
    {"Image", Make<Image>},
    {"Picture", Make<Picture>},
    {"Text", Make<Text>},
    {"Button", Make<Button>},
    {"Toggle", Make<Toggle>},
    {"Slider", Make<Slider>},
    {"Input", Make<InputField>},
    {"Scroll", Make<ScrollView>},
    {"Row", Make<LayoutGroup, LayoutGroup::Kind::Row>},
    {"Column", Make<LayoutGroup, LayoutGroup::Kind::Column>},
    {"Grid", Make<LayoutGroup, LayoutGroup::Kind::Grid>},
};

struct ScriptRegistry {
    std::map<std::string, void (*)(Node&)> attachers;
};

}  // namespace

// As a member it can fill Blueprint's private fields, while the header stays free of pugixml
// types.
struct Blueprint::Reader {
    static Blueprint Read(const std::string& layoutName, pugi::xml_node element) {
        const auto kind = kElements.find(element.name());
        if (kind == kElements.end()) {
            throw std::runtime_error(
                fmt::format("layout {}: unknown element <{}>", layoutName, element.name()));
        }
        std::vector<std::pair<std::string, std::string>> values;
        for (const auto& attribute : element.attributes())
            values.emplace_back(attribute.name(), attribute.value());

        Blueprint blueprint;
        blueprint._make = kind->second;
        blueprint._attributes = Attributes(layoutName, std::move(values));
        for (const auto& child : element.children()) {
            // Text and comments between the elements are skipped.
            if (child.type() == pugi::node_element) blueprint._children.push_back(Read(layoutName, child));
        }
        return blueprint;
    }
};

const Blueprint* Blueprint::Find(std::string_view path) {
    // A map leaves its entries in place as it grows, so the returned pointers, and the attributes
    // that nodes point to, stay valid.
    static std::map<std::string, Blueprint, std::less<>> known;
    if (const auto found = known.find(path); found != known.end()) return &found->second;

    const auto file = FindAsset(path, ".xml");
    // A miss is not remembered, so a later call looks for the file again.
    if (!file) return nullptr;
    const auto xml = ReadAsset(path, ".xml");
    if (!xml) return nullptr;
    return &known.emplace(path, Parse(file->stem().string(), *xml)).first->second;
}

Blueprint Blueprint::Parse(const std::string& layoutName, const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_string(xml.c_str()); !result) {
        throw std::runtime_error(fmt::format("layout {}: {}", layoutName, result.description()));
    }
    return Reader::Read(layoutName, document.document_element());
}

std::unique_ptr<Node> Blueprint::Build() const {
    std::unique_ptr<Node> node = _make(_attributes);
    // Insert activates nothing, so the whole tree stays inactive until its top node is adopted.
    // Each child is assembled before its parent, whose scripts can then find it.
    for (const Blueprint& child : _children) node->Insert(child.Build());
    node->Assemble();
    return node;
}

void Scripts::Register(const std::string& name, void (*attach)(Node&)) {
    // A name that is already taken gets the new function.
    PerRun<ScriptRegistry>().attachers[name] = attach;
}

void Scripts::Attach(const std::string& name, Node& node) {
    const auto& attachers = PerRun<ScriptRegistry>().attachers;
    const auto found = attachers.find(name);
    if (found == attachers.end()) {
        // The exception leaves Build, so a layout with an unknown script yields no node at all.
        throw std::logic_error(fmt::format("layout {}: node \"{}\" names the unknown script {}",
                                           node.Settings().Layout(), node.Name(), name));
    }
    found->second(node);
}

}  // namespace cardhall
