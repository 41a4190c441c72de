#pragma once
// The registry of one record kind: an ordered list that owns its records.
// Walking yields the records in list order; the head is the first record.

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Names.h"

namespace vimbel {

template <class T>
class RecordList {
  using Storage = std::list<std::unique_ptr<T>>;

 public:
  // Walks the records as T& in list order. Do not delete records while
  // walking with it; Model::deleteWhere deletes by condition.
  template <class Base, class Value>
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    explicit Iterator(Base it) : it_(it) {}
    Value& operator*() const { return **it_; }
    Value* operator->() const { return it_->get(); }
    Iterator& operator++() { ++it_; return *this; }
    Iterator operator++(int) { Iterator old = *this; ++it_; return old; }
    Iterator& operator--() { --it_; return *this; }
    Iterator operator--(int) { Iterator old = *this; --it_; return old; }
    bool operator==(const Iterator&) const = default;

   private:
    Base it_{};
  };
  using iterator = Iterator<typename Storage::iterator, T>;
  using const_iterator = Iterator<typename Storage::const_iterator, const T>;

  iterator begin() { return iterator(records_.begin()); }
  iterator end() { return iterator(records_.end()); }
  const_iterator begin() const { return const_iterator(records_.begin()); }
  const_iterator end() const { return const_iterator(records_.end()); }

  bool empty() const { return records_.empty(); }
  std::size_t size() const { return records_.size(); }
  T* head() const { return records_.empty() ? nullptr : records_.front().get(); }

  // The last record in list order whose name matches, or null.
  T* find(std::string_view name) const {
    T* found = nullptr;
    for (const auto& record : records_) {
      if (sameName(record->name, name)) found = record.get();
    }
    return found;
  }

  // How many records have left the list so far; a walk that deletes uses it
  // to tell whether its next record is still there.
  std::size_t removalCount() const { return removals_; }

  bool contains(const T* record) const { return position(record) != records_.end(); }

  // The records in list order, as a list of their own that deletions leave intact.
  std::vector<T*> snapshot() const {
    std::vector<T*> result;
    result.reserve(records_.size());
    for (const auto& record : records_) result.push_back(record.get());
    return result;
  }

  T* append(std::unique_ptr<T> record) {
    records_.push_back(std::move(record));
    return records_.back().get();
  }

  // Unlinks the record and hands it over; null when it is not in the list.
  std::unique_ptr<T> take(const T* record) {
    const auto it = position(record);
    if (it == records_.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*it);
    records_.erase(it);
    ++removals_;
    return taken;
  }

  // Makes the list exactly the given records, in the given order (records not
  // in the list and repeats are skipped). Returns the records left out.
  std::vector<std::unique_ptr<T>> rebuild(const std::vector<T*>& order) {
    Storage kept;
    for (T* record : order) {
      const auto it = position(record);
      if (it != records_.end()) kept.splice(kept.end(), records_, it);
    }
    std::vector<std::unique_ptr<T>> dropped;
    for (auto& record : records_) dropped.push_back(std::move(record));
    removals_ += dropped.size();
    records_ = std::move(kept);
    return dropped;
  }

  std::vector<std::unique_ptr<T>> takeAll() {
    std::vector<std::unique_ptr<T>> all;
    for (auto& record : records_) all.push_back(std::move(record));
    removals_ += all.size();
    records_.clear();
    return all;
  }

 private:
  typename Storage::const_iterator position(const T* record) const {
    return std::find_if(records_.begin(), records_.end(),
                        [record](const auto& owned) { return owned.get() == record; });
  }
  typename Storage::iterator position(const T* record) {
    const auto found = std::as_const(*this).position(record);
    return records_.erase(found, found);  // the same place, as a mutable iterator
  }

  Storage records_;
  std::size_t removals_ = 0;
};

}  // namespace vimbel
