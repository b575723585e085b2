/*
 * Packs an InstanceMessage into one string of NUL-separated items, with the folder and token first
 * and the arguments after, and unpacks it by splitting on every NUL.
 */
#include "services/instance_message.h"

#include <string_view>

namespace stylewick {

std::optional<std::string> EncodeInstanceMessage(const InstanceMessage& message) {
  std::string payload;
  auto append = [&payload](std::string_view item) {
    // An item that holds a NUL is refused, since decoding would split it in two.
    if (item.find('\0') != std::string_view::npos) return false;
    payload += item;
    payload += '\0';
    return true;
  };
  if (!append(message.folder) || !append(message.activationToken)) return std::nullopt;
  for (const std::string& argument : message.arguments)
    if (!append(argument)) return std::nullopt;
  // No separator after the last item: an empty last argument stays visible.
  payload.pop_back();
  return payload;
}

std::optional<InstanceMessage> DecodeInstanceMessage(const std::string& payload) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t end = payload.find('\0', start);
    // Every NUL ends an item, empty items included, and the text after the last NUL is one more
    // item, so "/w\0\0p" splits into "/w", "" and "p".
    items.push_back(payload.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // A message with no arguments encodes to only two items and is refused here; an empty payload
  // gives one empty item and is refused too.
  if (items.size() < 3) return std::nullopt;
  InstanceMessage message;
  message.folder = std::move(items[0]);
  message.activationToken = std::move(items[1]);
  message.arguments.assign(std::make_move_iterator(items.begin() + 2), std::make_move_iterator(items.end()));
  return message;
}

}  // namespace stylewick
