/*
 * Turns a line of text into calls on a Driver, and the outcome into a line of JSON. RunCommand
 * wraps the line in Arguments, and Carry takes words off it from left to right and acts on them.
 * An exception on the way becomes an answer with "ok" false. Nothing is undone then: frames that
 * have run and input that was sent before the failure stay in effect.
 */
#include "tools/drive/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/controls/controls.h"

namespace cardhall {
namespace {

using Json = nlohmann::ordered_json;

// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _stream(line) {}

    // Skips blanks before it looks, so a line that ends in spaces counts as over.
    bool AreOver() { return (_stream >> std::ws).eof(); }

    template <class T>
    T Take(std::string_view name) {
        T value{};
        if (!(_stream >> value)) throw DriveError(fmt::format("expected {}", name));
        return value;
    }

    std::string TakeRest(std::string_view name) {
        std::string rest;
        // Takes everything after the leading blanks, so a text or file name may contain spaces.
        if (!std::getline(_stream >> std::ws, rest)) throw DriveError(fmt::format("expected {}", name));
        return rest;
    }

private:
    std::istringstream _stream;
};

Json Describe(const Node& node) {
    // Keeps one decimal: 12.34 becomes 12.3.
    const auto tidy = [](double value) { return std::round(value * 10) / 10; };
    const Box box = node.WorldBox();
    Json json{{"path", node.Path()},
              {"rect", {tidy(box.min.x), tidy(box.min.y), tidy(box.Size().x), tidy(box.Size().y)}}};
    if (const auto* text = node.Get<Text>()) json["text"] = text->GetText();
    if (const auto* field = node.Get<InputField>()) json["text"] = field->GetText();
    if (const auto* image = node.Get<Image>(); image && image->GetSprite())
        json["sprite"] = image->GetSprite()->Path();
    if (const auto* control = node.Get<Control>()) json["enabled"] = control->IsInteractable();
    return json;
}

Json Tree(Driver& driver, const std::string& path) {
    Json nodes = Json::array();
    for (const Node* node : driver.VisibleNodes(path)) {
        // The root is the one node without a parent; it comes first in the list when the path is
        // empty, and is left out.
        if (node->Parent()) nodes.push_back(Describe(*node));
    }
    return nodes;
}

Json Carry(Driver& driver, Arguments arguments) {
    Json answer{{"ok", true}};
    const auto command = arguments.Take<std::string>("a command");
    const auto takePath = [&] { return arguments.Take<std::string>("PATH"); };
    if (command == "step") {
        driver.Step(arguments.Take<double>("SECONDS"));
    } else if (command == "until") {
        // The path is read in a statement of its own, because C++ does not fix the order in which
        // a call's arguments are evaluated, and the seconds come after it on the line.
        const std::string path = takePath();
        driver.Until(path, arguments.AreOver() ? Driver::kPatience : arguments.Take<double>("SECONDS"));
    } else if (command == "click") {
        driver.Click(takePath());
    } else if (command == "drag") {
        const std::string path = takePath();
        // Braces evaluate from left to right, so DX is read before DY.
        driver.Drag(path, {arguments.Take<float>("DX"), arguments.Take<float>("DY")});
    } else if (command == "type") {
        const std::string path = takePath();
        driver.Type(path, arguments.TakeRest("TEXT"));
    } else if (command == "tree") {
        answer["nodes"] = Tree(driver, arguments.AreOver() ? "" : takePath());
    } else if (command == "shot") {
        driver.Shot(arguments.TakeRest("FILE"));
    } else {
        throw DriveError("unknown command " + command);
    }
    return answer;
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = Carry(driver, Arguments(line));
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced;
    // by default dump would throw, and here it is outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace cardhall
