#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <utility>

// A list that may grow while it is walked: a walk also visits what is appended under way.
// It never deletes what a raw pointer points to; hold unique_ptrs to make it an owner.
template <typename T>
class LinkedList {
public:
    T& Append(T value) { return values_.emplace_back(std::move(value)); }
    T& Prepend(T value) { return values_.emplace_front(std::move(value)); }

    // The list must not be empty.
    T PopFirst() {
        T first = std::move(values_.front());
        values_.pop_front();
        return first;
    }

    // Takes out the first value equal to `value`, and answers whether there was one.
    bool Remove(const T& value) {
        const auto found = std::find(begin(), end(), value);
        if (found == end()) return false;
        values_.erase(found);
        return true;
    }

    // Takes out, in one sweep, every value for which `doomed` is true.
    template <typename Predicate>
    void RemoveIf(Predicate doomed) {
        values_.remove_if(doomed);
    }

    void Clear() { values_.clear(); }

    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
    int Count() const { return static_cast<int>(values_.size()); }
    bool IsEmpty() const { return values_.empty(); }

    // The position must exist.
    T& At(int index) { return *std::next(begin(), index); }
    const T& At(int index) const { return *std::next(begin(), index); }
    T& First() { return values_.front(); }
    const T& First() const { return values_.front(); }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::list<T> values_;
};

// A cursor over a LinkedList that can be handed to a caller and counts its steps:
//     for (Traverser<int> walk(list); walk; walk.Next()) Use(*walk);
template <typename T>
class Traverser {
public:
    Traverser() = default;
    explicit Traverser(const LinkedList<T>& list) : list_(&list), current_(list.begin()) {}

    // False once past the last value, and for a cursor without a list.
    explicit operator bool() const { return list_ && current_ != list_->end(); }
    const T& operator*() const { return *current_; }
    int Index() const { return index_; }

    // Steps on, and answers whether there is a value there.
    bool Next() {
        if (!*this) return false;
        ++current_;
        ++index_;
        return static_cast<bool>(*this);
    }

private:
    const LinkedList<T>* list_ = nullptr;
    std::list<T>::const_iterator current_;
    int index_ = 0;
};
