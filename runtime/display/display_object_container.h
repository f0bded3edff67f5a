#pragma once

#include <memory>
#include <vector>

#include "runtime/display/display_object.h"

namespace runtime {

// A display object with children, drawn in index order (the last on top). Adding and removing sends
// "added"/"removed" (bubbling) and, on the stage, "addedToStage"/"removedFromStage" to every object of the
// subtree before the call returns.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() { _asContainer = this; }
    ~DisplayObjectContainer() override;

    // A child that has a parent is moved. Returns the child; null for a child that is this or an ancestor.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Puts the child right below the sibling (on top when the sibling is not a child).
    DisplayObject* addChildBelow(std::shared_ptr<DisplayObject> child, const DisplayObject* sibling);
    // Returns the removed child (kept alive for the caller), null when it is not a child.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childAt(int index) const;
    // The first child with the name; null when none.
    DisplayObject* getChildByName(std::string_view name) const;
    template <class T>
    T* getChild(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Follows a dotted path of instance names ("levelSelect.game_7").
    DisplayObject* findByPath(std::string_view path) const;
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    bool contains(const DisplayObject* object) const;  // itself or a descendant
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // False makes this container the target of touches on any of its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

    Rect localBounds() const override;

  protected:
    std::vector<std::shared_ptr<DisplayObject>> _children;

  private:
    friend class Stage;
    void attach(std::shared_ptr<DisplayObject> child, int index);
    bool _mouseChildren = true;
};

}  // namespace runtime
