/*
 * Builds a set of like members, kept by index in an ordered map, and funnels their mouse events
 * into one set of handlers. Both constructors pass their indexes to Add, which makes the member,
 * hooks its events and stores it. An event then runs the member's hook, which calls the array's
 * handler of the same name with the index in front.
 */
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "platform/control.h"

namespace platform {

// Like controls addressed by index ("Label3(12)"), with one handler for the whole array that
// receives the member's index.
template <class T>
class ControlArray {
public:
    // Members first..last.
    ControlArray(const QString& name, int first, int last) : name_(name) {
        for (int i = first; i <= last; ++i) Add(i);
    }
    // Members with the given indexes.
    ControlArray(const QString& name, std::initializer_list<int> indexes) : name_(name) {
        for (int i : indexes) Add(i);
    }
    // The members' hooks hold this array's address, so it must stay where it was built.
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // An index without a member throws std::out_of_range; Contains tells beforehand.
    T& operator[](int index) { return *members_.at(index); }
    const T& operator[](int index) const { return *members_.at(index); }
    bool Contains(int index) const { return members_.count(index) != 0; }
    std::vector<int> Indexes() const {
        std::vector<int> result;
        for (const auto& [i, m] : members_) result.push_back(i);
        return result;
    }
    // Both bounds need at least one member. With indexes 2, 5 and 9 they are 2 and 9, whatever the
    // gaps.
    int LBound() const { return members_.begin()->first; }
    int UBound() const { return members_.rbegin()->first; }
    int Count() const { return int(members_.size()); }
    QString Name() const { return name_; }

    std::function<void(int)> Click;
    std::function<void(int)> DblClick;
    std::function<void(int, const MouseEvent&)> MouseDown;
    std::function<void(int, const MouseEvent&)> MouseMove;
    std::function<void(int, const MouseEvent&)> MouseUp;

private:
    void Add(int i) {
        auto member = std::make_unique<T>(name_ + "(" + QString::number(i) + ")");
        if constexpr (std::is_base_of_v<Control, T>) {
            member->Click = [this, i] {
                // The handler is looked up when the event comes, so it may be set or changed after
                // construction.
                if (Click) Click(i);
            };
            member->DblClick = [this, i] {
                if (DblClick) DblClick(i);
            };
            member->MouseDown = [this, i](const MouseEvent& e) {
                if (MouseDown) MouseDown(i, e);
            };
            member->MouseMove = [this, i](const MouseEvent& e) {
                if (MouseMove) MouseMove(i, e);
            };
            member->MouseUp = [this, i](const MouseEvent& e) {
                if (MouseUp) MouseUp(i, e);
            };
        }
        // An index given twice keeps its first member; the later one is dropped.
        members_.emplace(i, std::move(member));
    }

    QString name_;
    std::map<int, std::unique_ptr<T>> members_;
};

}  // namespace platform
