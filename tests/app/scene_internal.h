/*
 * Builds one fixed display tree that the harness and script tests address by dotted paths such as
 * "menu.play_btn". The members create the objects, and the constructor names and attaches them.
 * Positions and child order are part of what the tests expect, down to pixels and error texts.
 */
#pragma once

#include <memory>

#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

// A small document for the app's tests: a button, a title, an input field, a button covered by a panel
// and a hidden one, one off the stage, and two pieces of unnamed art.
struct Scene {
    std::shared_ptr<runtime::Sprite> root = std::make_shared<runtime::Sprite>();
    std::shared_ptr<runtime::Sprite> menu = std::make_shared<runtime::Sprite>();
    std::shared_ptr<runtime::Sprite> button = box("play_btn", 100, 100);
    std::shared_ptr<runtime::Sprite> covered = box("covered_btn", 400, 100);
    // Spans x 380 to 480 and y 80 to 140, so it lies over the middle of covered_btn at 450,130 but
    // leaves that button's right and lower edges free.
    std::shared_ptr<runtime::Sprite> cover = box("cover", 380, 80);
    std::shared_ptr<runtime::Sprite> hidden = box("hidden_btn", 700, 100);
    std::shared_ptr<runtime::Sprite> far = box("far_btn", 2000, 100);
    std::shared_ptr<runtime::TextField> title = std::make_shared<runtime::TextField>();
    std::shared_ptr<runtime::TextField> input = std::make_shared<runtime::TextField>();

    Scene() {
        root->setName("root1");
        // Two unnamed shapes in a row, which the tree dump folds into one line, "? [Shape] x2".
        root->addChild(std::make_shared<runtime::Shape>());
        root->addChild(std::make_shared<runtime::Shape>());
        menu->setName("menu");
        root->addChild(menu);
        menu->addChild(button);
        root->addChild(covered);
        // Has to follow covered, since later children lie on top and take the touch first.
        root->addChild(cover);
        hidden->setVisible(false);
        root->addChild(hidden);
        root->addChild(far);
        title->setName("title_txt");
        title->setText("TAP TO CONTINUE...");
        menu->addChild(title);
        input->setName("name_txt");
        input->setType(runtime::TextField::Type::Input);
        // Keeps the field clear of the boxes, which end at y 160.
        input->setY(300);
        root->addChild(input);
    }

    // Static, because the member initialisers call it before the constructor body runs. The filled
    // rectangle of 100 by 60 gives the sprite an area that touches can hit.
    static std::shared_ptr<runtime::Sprite> box(const char* name, double x, double y) {
        auto s = std::make_shared<runtime::Sprite>();
        s->setName(name);
        s->setX(x);
        s->setY(y);
        s->graphics().beginFill(0x3366CC);
        s->graphics().drawRect(0, 0, 100, 60);
        s->graphics().endFill();
        return s;
    }
};
