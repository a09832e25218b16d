// The component list: every component of a fresh App is started once, in list order, and sits on
// a scene object of the built scene unless the host table says it has none on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Component.h"
#include "scene/HostNodes.h"
#include "support/TestApp.h"

// The component classes, to reach each member's scene object.
#include "app/ComponentHeaders.h"

namespace cr {
namespace {

TEST(ComponentList, EveryComponentStartsExactlyOnceInListOrder) {
  test::TestApp t;
  const std::vector<const Component*>& built = t->components();
  const std::vector<const Component*>& started = t->started();
  ASSERT_FALSE(built.empty());
  // Any component built over the App but left out of the list (or started twice) shows up here.
  EXPECT_EQ(started, built);
  std::vector<const Component*> listed;
#define CR_COMPONENT(Type, member, ...) listed.push_back(&t->member);
#include "app/ComponentList.h"
#undef CR_COMPONENT
  EXPECT_EQ(started, listed);
}

TEST(ComponentList, EveryHostNodeExistsInTheBuiltSceneOrHasNoneOnPurpose) {
  test::TestApp t;
  struct Entry {
    std::string type, member;
    std::string_view key;
    Node host;
  };
  std::vector<Entry> entries;
#define CR_COMPONENT(Type, member, ...) entries.push_back({#Type, #member, t->member.hostKey(), t->member.gameObject()});
#include "app/ComponentList.h"
#undef CR_COMPONENT
  for (const Entry& e : entries) {
    const std::string_view host = hostNodeName(e.key);
    if (hasNoHostNode(e.key)) {
      EXPECT_FALSE(e.host.valid()) << e.type << " (" << e.key << ") is marked as having no scene object, but it has one";
    } else {
      EXPECT_TRUE(e.host.valid()) << e.type << " (app." << e.member << ") has no scene object \"" << host
                                  << "\" in the built scene";
    }
  }
}

// The developer guide's name table has a row for every component: its scene object (or none), its
// class and its member of App.
TEST(ComponentList, TheDeveloperGuideNamesEveryComponentsSceneObjectAndClass) {
  std::ifstream in(CHAKRA_SOURCE_DIR "/docs/DEVELOPING.md");
  ASSERT_TRUE(in) << "docs/DEVELOPING.md is missing";
  std::stringstream guide;
  guide << in.rdbuf();
  test::TestApp t;
  std::vector<std::string> rows;
  auto row = [](const Component& c, const char* type, const char* member) {
    const std::string object =
        hasNoHostNode(c.hostKey()) ? "(none)" : "`" + std::string(hostNodeName(c.hostKey())) + "`";
    return "| " + object + " | `" + type + "` | `" + member + "` |";
  };
#define CR_COMPONENT(Type, member, ...) rows.push_back(row(t->member, #Type, #member));
#include "app/ComponentList.h"
#undef CR_COMPONENT
  for (const std::string& line : rows) EXPECT_NE(guide.str().find(line), std::string::npos) << "no row " << line;
}

}  // namespace
}  // namespace cr
