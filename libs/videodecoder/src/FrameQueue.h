#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace calorix::irvideo {

// An ordered list of decoded frames with a current position: the element shown last. An unset
// position counts as lying after the last element.
template <typename Element> class FrameQueue {
public:
    static constexpr size_t kUnset = size_t(-1);

    bool empty() const { return m_items.empty(); }
    size_t size() const { return m_items.size(); }
    Element& at(size_t index) { return m_items[index]; }
    const Element& at(size_t index) const { return m_items[index]; }
    Element& front() { return m_items.front(); }
    Element& back() { return m_items.back(); }

    bool hasCurrent() const { return m_current < m_items.size(); }
    // kUnset when unset.
    size_t currentIndex() const { return hasCurrent() ? m_current : kUnset; }
    Element& current() { return m_items[m_current]; }
    void setCurrent(size_t index) { m_current = index; }
    void unsetCurrent() { m_current = kUnset; }
    bool currentIsLast() const { return hasCurrent() && m_current + 1 == m_items.size(); }
    // Elements before the current one (all of them when it is unset).
    size_t countBeforeCurrent() const { return hasCurrent() ? m_current : m_items.size(); }

    void append(Element element) { m_items.push_back(std::move(element)); }
    void insertBeforeCurrent(Element element)
    {
        m_items.insert(m_items.begin() + long(m_current), std::move(element));
        ++m_current;
    }
    void dropFront(size_t count)
    {
        m_items.erase(m_items.begin(), m_items.begin() + long(count));
        if (m_current != kUnset)
            m_current = m_current >= count ? m_current - count : kUnset;
    }
    // Keeps only the current element (nothing when it is unset), which stays current.
    void keepOnlyCurrent()
    {
        if (!hasCurrent()) {
            clear();
            return;
        }
        Element kept = std::move(m_items[m_current]);
        m_items.clear();
        m_items.push_back(std::move(kept));
        m_current = 0;
    }
    void clear()
    {
        m_items.clear();
        m_current = kUnset;
    }

private:
    std::deque<Element> m_items;
    size_t m_current = kUnset;
};

} // namespace calorix::irvideo
