#pragma once
// A fixed-capacity array that takes memory only once one of its elements is
// written. An object's image list (600 file names) and clone values (22 x 80
// numbers) are used by few objects; as plain arrays they made every object
// record cost some 30 KB, so that a file of many small records could take the
// machine's memory. Reading an array never written gives default elements.

#include <array>
#include <cstddef>
#include <memory>

namespace vimbel {

template <class T, std::size_t N>
class OnDemandArray {
 public:
  using Storage = std::array<T, N>;

  OnDemandArray() = default;
  OnDemandArray(const OnDemandArray& other)
      : data_(other.data_ ? std::make_unique<Storage>(*other.data_) : nullptr) {}
  OnDemandArray& operator=(const OnDemandArray& other) {
    if (this != &other) data_ = other.data_ ? std::make_unique<Storage>(*other.data_) : nullptr;
    return *this;
  }
  OnDemandArray(OnDemandArray&&) noexcept = default;
  OnDemandArray& operator=(OnDemandArray&&) noexcept = default;
  ~OnDemandArray() = default;

  static constexpr std::size_t size() { return N; }

  const T& operator[](std::size_t i) const { return view()[i]; }
  T& operator[](std::size_t i) { return storage()[i]; }

  auto begin() const { return view().begin(); }
  auto end() const { return view().end(); }
  auto begin() { return storage().begin(); }
  auto end() { return storage().end(); }

  bool operator==(const OnDemandArray& other) const { return view() == other.view(); }

 private:
  const Storage& view() const { return data_ ? *data_ : empty(); }
  Storage& storage() {
    if (!data_) data_ = std::make_unique<Storage>();
    return *data_;
  }
  static const Storage& empty() {
    static const Storage none{};
    return none;
  }

  std::unique_ptr<Storage> data_;
};

}  // namespace vimbel
