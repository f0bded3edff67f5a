/*
 * Keeps a container's child list in step with the parent and stage links of the objects in it.
 * Additions end in attach, or in setChildIndex for a child that is already here; removals end in
 * removeChildAt. Events go out in the middle of these steps and their handlers may change the
 * tree, so the code holds shared pointers and looks at the links again after dispatching. Adding,
 * removing and restacking raise the tree counter, which outdates lists made from the tree.
 */
#include "runtime/display/display_object_container.h"

#include "runtime/core/contract.h"

#include <algorithm>

#include "runtime/display/stage.h"

namespace runtime {

namespace {
// Lists a parent before its children. The shared pointers keep the whole subtree alive while
// handlers run, and the copy stays valid when they change the child lists.
void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o);
    if (auto* c = o->asContainer())
        for (auto& child : c->children()) collect(child, out);
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child held elsewhere outlives its container, and _parent is a plain pointer that would be
    // left dangling.
    for (auto& c : _children) c->_parent = nullptr;
}

DisplayObject* DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* DisplayObjectContainer::addChildBelow(std::shared_ptr<DisplayObject> child,
                                                     const DisplayObject* sibling) {
    if (child.get() == sibling) return child.get();
    int index = getChildIndex(sibling);
    if (index < 0) return addChild(std::move(child));
    // Taking the child out from under the sibling shifts the sibling down by one. In A, B, C,
    // moving A below C finds C at 2, so A goes to 1 and the result is B, A, C.
    if (child->_parent == this && getChildIndex(child.get()) < index) --index;
    return addChildAt(std::move(child), index);
}

DisplayObject* DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) return nullptr;
    auto* asContainer = child->asContainer();
    // A cycle would keep the walks up the parents from ever ending, so the child is refused before
    // anything is changed.
    if (!RT_ASSERT(child.get() != this, "addChild: " + path() + " added to itself") ||
        !RT_ASSERT(!(asContainer && asContainer->contains(this)),
                   "addChild: " + child->path() + " added to its own descendant " + path()))
        return nullptr;
    if (child->_parent == this) {
        setChildIndex(child.get(), std::clamp(index, 0, numChildren() - 1));
        return child.get();
    }
    if (child->_parent) child->_parent->removeChild(child.get());
    // Handlers of the removal above may have changed this list too, so the index is clamped to the
    // count as it is now.
    attach(child, std::clamp(index, 0, numChildren()));
    return child.get();
}

void DisplayObjectContainer::attach(std::shared_ptr<DisplayObject> child, int index) {
    // A handler may drop the last other reference to this container while it is still at work
    // here.
    auto keepSelf = self();
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    markTreeChanged();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // Off the stage there is nothing more to announce, and a handler of "added" may already have
    // moved the child elsewhere.
    if (!_stage || child->_parent != this) return;
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    collect(child, subtree);
    Stage* stage = _stage;
    // The whole subtree gets its stage before the first event, so a handler can rely on the stage
    // of its descendants as well.
    for (auto& o : subtree) o->_stage = stage;
    for (auto& o : subtree) {
        if (o->_stage != stage) continue;  // a handler took it away again
        Event onStage(Event::ADDED_TO_STAGE);
        o->dispatchEvent(onStage);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    auto keepSelf = self();
    std::shared_ptr<DisplayObject> child = _children[index];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->_stage) {
        std::vector<std::shared_ptr<DisplayObject>> subtree;
        collect(child, subtree);
        // The parent and stage links still stand while these events go out, so handlers can reach
        // both. The stage is cleared once the whole subtree has been told.
        for (auto& o : subtree) {
            Event offStage(Event::REMOVED_FROM_STAGE);
            o->dispatchEvent(offStage);
        }
        for (auto& o : subtree) o->_stage = nullptr;
    }
    // A handler may already have moved or removed it.
    if (child->_parent == this) {
        // Looked up again, since handlers may have shifted the child away from index.
        auto it = std::find(_children.begin(), _children.end(), child);
        if (it != _children.end()) _children.erase(it);
        child->_parent = nullptr;
        markTreeChanged();
    }
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!_children.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index].get();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (auto& c : _children)
        if (c->name() == name) return c.get();
    return nullptr;
}

DisplayObject* DisplayObjectContainer::findByPath(std::string_view path) const {
    const DisplayObjectContainer* at = this;
    DisplayObject* found = nullptr;
    while (!path.empty()) {
        // Names are left in the path but the last object found has no children, so the path leads
        // nowhere.
        if (!at) return nullptr;
        auto dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        found = at->getChildByName(part);
        if (!found) return nullptr;
        at = found->asContainer();
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return found;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (_children[i].get() == child) return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    auto held = _children[from];
    _children.erase(_children.begin() + from);
    // The index is the child's final place, counted with the child already taken out: in A, B, C,
    // moving A to 2 gives B, C, A.
    _children.insert(_children.begin() + index, held);
    markTreeChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(_children[ia], _children[ib]);
    markTreeChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rect DisplayObjectContainer::localBounds() const {
    Rect all;
    for (auto& c : _children) all = all.united(c->matrix().apply(c->localBounds()));
    return all;
}

}  // namespace runtime
