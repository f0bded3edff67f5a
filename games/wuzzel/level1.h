#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "games/wuzzel/enemy.h"
#include "games/wuzzel/main_level.h"

namespace wuzzel {

// The classroom: the teacher walks from end to end and stands at each; four pranks in hint order: the fan
// and the papers (she sits for five ticks), the spider dropped on her while she stands, the water cooler
// and the rubber band (she falls), and glue on her chair, the final prank. What differs from a level of
// rows is the walking teacher: she is taken over by each prank's animation and set off again after it.
class Level1 : public MainLevel {
  public:
    // Where the seated teacher goes among the level's children.
    static constexpr int SITTING_INDEX = 28;

    explicit Level1(common::LevelEnv env);

    void studentsExclaim();

    std::shared_ptr<Enemy> teach1;
    std::shared_ptr<runtime::MovieClip> teacher_sitting;
    std::shared_ptr<runtime::MovieClip> walk_fall;
    std::shared_ptr<runtime::MovieClip> spider_open;
    std::shared_ptr<runtime::MovieClip> teacher_chair;

    bool teacher_event = false;
    bool spider_event = false;
    bool spider_used = false;

  protected:
    void initValues() override;
    void gameLogic() override;
    void enterFrame() override;
    void timerHandler() override;
    void removeListen() override;
    bool runCode(std::string_view name) override;

  private:
    runtime::MovieClip* teacherClip() const { return teach1 ? teach1->teacher() : nullptr; }
    // Hides and holds the walking teacher while another animation shows her.
    void takeOverTeacher();
    void releaseTeacher();
    // Puts the animation right below the teacher clip's layer.
    void insertBelowTeacher(const std::shared_ptr<runtime::MovieClip>& anim, double x, double y, double sx,
                            double sy);
    // A library animation, named for the rows, with its frame scripts.
    std::shared_ptr<runtime::MovieClip> animation(std::string_view symbol, std::string_view name,
                                                  std::span<const common::ClipScript> scripts = {}) const;
    void removeAnim(std::shared_ptr<runtime::MovieClip>& anim);

    // The teacher's part of the pranks; the taps and the animations' ends are rows (level1_rows.h).
    void papersEnded();
    void teacherStandsUp();
    void spiderPicked();
    // While the spider is picked up the teacher takes a release only while she stands.
    void armTeacher();
    void onSpiderPlaced();
    void spiderEnded();
    void coolerSpills();
    void fallEnded();
    void glueOnChair();
};

}  // namespace wuzzel
