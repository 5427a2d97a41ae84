#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

[[noreturn]] void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size);

// A vector counted in ints, whose indexing throws a Fault in place of reading past its end.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < this->size(); }

    typename Base::reference operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
    typename Base::const_reference operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }
    typename Base::reference front() { return (*this)[0]; }
    typename Base::const_reference front() const { return (*this)[0]; }
    typename Base::reference back() { return (*this)[Count() - 1]; }
    typename Base::const_reference back() const { return (*this)[Count() - 1]; }

    void Add(T item) { this->push_back(std::move(item)); }
    void AddAll(const Base& items) { this->insert(this->end(), items.begin(), items.end()); }
    void Insert(int index, T item) {
        if (index != Count()) Checked(index);
        this->insert(this->begin() + index, std::move(item));
    }
    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    // Removes the first equal item and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Test>
    int RemoveAll(Test matches) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), matches));
    }

    // The index of the first match, or -1.
    template <class Test>
    int FindIndex(Test matches) const {
        const auto found = std::find_if(this->begin(), this->end(), matches);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    int IndexOf(const T& item) const {
        return FindIndex([&](const T& other) { return other == item; });
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // A copy of the first match, or T{}: null, in a list of Ref or Shared.
    template <class Test>
    T Find(Test matches) const {
        const int index = FindIndex(matches);
        return index < 0 ? T{} : (*this)[index];
    }
    template <class Test>
    List Where(Test matches) const {
        List found;
        std::copy_if(this->begin(), this->end(), std::back_inserter(found), matches);
        return found;
    }

private:
    std::ptrdiff_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) ThrowOutOfRange(index, this->size());
        return index;
    }
};

}  // namespace engine
