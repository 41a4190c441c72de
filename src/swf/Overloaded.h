#pragma once
// Builds one visitor for std::visit from a lambda per alternative.

namespace vimbel {

template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace vimbel
