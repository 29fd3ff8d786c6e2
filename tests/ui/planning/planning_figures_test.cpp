// The same figures in the Planification window as on the console: calvora-calc's worked
// examples and a table of generated cases, entered field by field, every cell the window shows
// compared with calvora-calc's JSON output under its heading, each warning with its sentence;
// the chart's picture and its table of figures likewise; a refused case empties the tool's
// results and marks a field.
#include <QAbstractItemView>
#include <QCompleter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <random>

#include "commands/report_words.h"
#include "tests/ui/planning/console_run.h"
#include "tests/ui/planning/planning_fixture.h"
#include "ui/planning/body_field.h"
#include "ui/planning/chart_view.h"
#include "ui/planning/field_block.h"

namespace calvora {
namespace {

// Turns a tool's name into its identifier, which chooses the headings and the way `compare` goes.
// A name not in the list comes back as `Table`.
Command CommandOf(const std::string& name) {
  for (const PlanningCommand* c : PlanningCommands()) {
    if (c->name == name) return c->id;
  }
  return Command::Table;
}

// The console's JSON rows in the window's words: each field under its heading, the warning
// as its sentence.
std::vector<ShownRow> InWindowWords(Command command, const QByteArray& json,
                                    std::vector<std::string>& notes) {
  std::vector<ShownRow> rows;
  // Output that is not a JSON array gives an empty array here, and so no rows, which then differ
  // from any the window shows.
  for (const QJsonValue& value : QJsonDocument::fromJson(json).array()) {
    ShownRow row;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
      const std::string field = it.key().toStdString();
      // `toString` gives an empty string for a JSON number, so the comparison relies on the
      // console writing its values as strings, already rounded and formatted.
      const std::string text = it.value().toString().toStdString();
      if (field == kWarningField) {
        const std::string sentence(WarningSentence(text));
        // Several rows can carry the same warning: its sentence is kept once, in the order of
        // first appearance, which is the order the window's notes are compared in. A warning
        // without a sentence adds nothing.
        if (!sentence.empty() && std::find(notes.begin(), notes.end(), sentence) == notes.end()) {
          notes.push_back(sentence);
        }
        // The warning gets no cell in the row: the window gives it as a note, not under a heading.
        continue;
      }
      // The heading is the key, as in `ShownRows`, so the two sides can be compared whatever the
      // order of their columns.
      row[std::string(FieldHeading(command, field))] = text;
    }
    rows.push_back(row);
  }
  return rows;
}

// The command as one line, to name the case in a failure's message.
std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& w : words) line += w + ' ';
  return line;
}

class PlanningFiguresTest : public PlanningTest {
 protected:
  // Enters the command in the window, runs the same one on the console and holds the two against
  // each other: both refuse, or both show the same figures. Cases can follow one another in one
  // window, because `enter` also resets the fields a command doesn't name.
  void compare(const std::vector<std::string>& command) {
    enter(command);
    const std::string name = Joined(command);
    ToolForm* tool = planning().tool(command[0]);
    const Command id = CommandOf(command[0]);
    std::vector<std::string> args = command;
    // These options go to the console alone; `enter` has already been given the command without
    // them.
    args.insert(args.end(), {"--separator", ","});
    // The chart's output is the picture itself, compared below as text, so it is not asked for as
    // JSON.
    if (id != Command::Chart) args.emplace_back("--json");
    const Console console = RunConsole(args);
    if (console.status != 0) {
      // Status 2 is the one expected for refused input; any other failure of the console is
      // reported here and not taken for a refusal.
      EXPECT_EQ(console.status, 2) << name;
      // A tool without a results view is the chart, which counts as empty when its picture is
      // hidden.
      const bool empty = tool->results() != nullptr ? tool->results()->empty()
                                                    : tool->chart()->picture()->isHidden();
      EXPECT_TRUE(empty) << name << ": refused by the console, not by the window";
      bool marked = false;
      // The value at fault may be in the camera's group, shared by the tools, or in the tool's own
      // fields, so a mark in either will do.
      for (const auto* fields : {&planning().camera()->fields(), &tool->fields()}) {
        for (const OptionField* f : *fields) marked = marked || f->block()->refused();
      }
      EXPECT_TRUE(marked) << name << ": no field marked";
      return;
    }
    if (id == Command::Chart) {
      EXPECT_EQ(tool->chart()->shownPicture(), console.out.toStdString()) << name;
      compareChartValues(command, *tool);
      return;
    }
    std::vector<std::string> notes;
    const std::vector<ShownRow> expected = InWindowWords(id, console.out, notes);
    // Compares the rows in their order, and the cells by heading.
    EXPECT_EQ(ShownRows(*tool->results()), expected) << name;
    const QString shownNotes = tool->results()->notes()->text();
    // Splitting an empty string gives a list with one empty string, not an empty list, so a window
    // without notes needs its own case to equal a console without warnings.
    EXPECT_EQ(shownNotes.isEmpty() ? QStringList() : shownNotes.split(u'\n'), [&notes] {
      QStringList l;
      for (const std::string& n : notes) l << QString::fromStdString(n);
      return l;
    }()) << name;
  }

  // The chart's table: the console's table at the focus distances it shows.
  void compareChartValues(const std::vector<std::string>& command, const ToolForm& tool) {
    const std::vector<ShownRow> shown = ShownRows(*tool.chart()->values());
    // Stops here on an empty table: with no distances to ask for, the console's command below
    // would mean nothing.
    ASSERT_FALSE(shown.empty());
    std::vector<std::string> table{"table"};
    for (std::size_t k = 1; k < command.size(); ++k) {
      // The chart's range has no place in the table's command, so each bound is dropped with its
      // value: the inner step moves onto the value and the loop's step past it. "chart --focal 50
      // --from 0,5 --to 50" becomes "table --focal 50".
      if (command[k] == "--from" || command[k] == "--to") {
        ++k;
        continue;
      }
      table.push_back(command[k]);
    }
    std::vector<std::string> distances;
    for (const ShownRow& row : shown) {
      std::string d = row.at("Mise au point à");
      // Cuts the unit to get back a number the console takes: "2,5 m" becomes "2,5". The cell must
      // therefore be in metres.
      d = d.substr(0, d.size() - 2);  // " m"
      // A distance comes back in the rows of other apertures; it is asked for once, in the order
      // first shown.
      if (std::find(distances.begin(), distances.end(), d) == distances.end()) {
        distances.push_back(d);
      }
    }
    for (const std::string& d : distances) table.insert(table.end(), {"--distance", d});
    table.insert(table.end(), {"--separator", ",", "--json"});
    const Console console = RunConsole(table);
    ASSERT_EQ(console.status, 0) << Joined(table);
    std::vector<std::string> notes;
    // The rows come from the table command but are given the chart's headings, to match those read
    // from the window. The sentences in `notes` are not compared here.
    std::vector<ShownRow> expected = InWindowWords(Command::Chart, console.out, notes);
    // The table adds the circle chosen by a print or the pixels, which the chart's rows leave out.
    for (ShownRow& row : expected)
      row.erase(std::string(FieldHeading(Command::Table, "CercleConf")));
    EXPECT_EQ(shown, expected) << Joined(table);
  }
};

// Between them the cases enter the seven tools. Options such as `--size`, `--size-b` and `--print`
// are followed by two values. Some cases sit at an edge: a distance of 0,04 m is shorter than the
// 50 mm focal length, a near limit of 0,06 m is barely longer, and a background at 3 m is level
// with the subject.
const std::vector<std::vector<std::string>> kWorked = {
    {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--aperture", "16", "--distance",
     "2", "--distance", "5"},
    {"plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "5"},
    {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "2"},
    {"chart", "--format", "8", "--focal", "50", "--aperture", "4", "--aperture", "8", "--aperture",
     "16", "--from", "0,5", "--to", "50"},
    {"blur", "--format", "8", "--focal", "85", "--aperture", "1,8", "--distance", "2",
     "--background", "5", "--background", "inf"},
    {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "3",
     "--format-b", "7"},
    {"plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "5", "--pixels", "7360"},
    {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "2", "--far", "5"},
    {"plan", "--format", "8", "--focal", "50", "--near", "3"},
    {"plan", "--format", "4", "--focal", "7", "--near", "0,5"},
    {"plan", "--format", "8", "--focal", "50", "--near", "0,3", "--far", "0,31"},
    {"table", "--size", "36", "24", "--focal", "50", "--coc", "0,02", "--aperture", "11",
     "--distance", "0,04", "--distance", "3"},
    {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "0,06"},
    {"blur", "--format", "8", "--focal", "50", "--aperture", "2", "--aperture", "8", "--distance",
     "3", "--background", "3", "--print", "30", "50"},
    {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "3",
     "--size-b", "44", "33", "--background", "10"},
    {"hyper", "--format", "8", "--focal", "24", "--focal", "50", "--aperture", "8", "--aperture",
     "16"},
    {"hyper", "--format", "4", "--focal", "7", "--focal", "0,01", "--aperture", "8"},
};

// Cases drawn by a seeded generator, so that every run enters the same ones; some are refused.
std::vector<std::vector<std::string>> GeneratedCases(int count) {
  // The draws all come from this one generator, so adding, removing or moving one changes the
  // cases after it. The engine's numbers are fixed by the C++ standard, the distributions' are
  // not: another standard library may draw other cases.
  std::mt19937 random(29);
  // Returns a copy of the string, which it must, since the lists written in the calls are gone
  // once the statement ends. Draws inside braces are made from left to right, so their order is
  // certain.
  auto pick = [&random](const std::vector<std::string>& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
  };
  auto chance = [&random](double p) { return std::uniform_real_distribution<>(0, 1)(random) < p; };
  const std::vector<std::string> N = {"1,4", "2", "2,8", "4", "5,6", "8", "11", "16", "22", "6,3"};
  const std::vector<std::string> D = {"0,3", "0,5", "0,8", "1",  "1,5",
                                      "2",   "3,5", "7",   "15", "100"};
  const std::vector<std::string> tools = {"table", "plan",       "bracket", "chart",
                                          "blur",  "equivalent", "hyper"};
  std::vector<std::vector<std::string>> cases;
  for (int k = 0; k < count; ++k) {
    // The tools take turns instead of being drawn, so each is sure to be entered once there are
    // seven cases.
    std::vector<std::string> c{tools[static_cast<std::size_t>(k) % tools.size()]};
    if (chance(0.25)) {
      c.insert(c.end(), {"--size", pick({"36", "13,2", "56", "6,17"}), pick({"24", "8,8", "45"})});
    } else {
      // An index in the format list, from 0 to 11, as `enter` takes it.
      c.insert(c.end(), {"--format", std::to_string(random() % 12)});
    }
    c.insert(c.end(), {"--focal", pick({"7", "18", "35", "50", "85", "135", "300", "12,5"})});
    // At most one of the two options is given: `--coc` in 20 cases out of 100 on average,
    // `--pixels` in 15 % of the other 80, which is 12, and neither in the remaining 68.
    if (chance(0.2))
      c.insert(c.end(), {"--coc", pick({"0,02", "0,015", "0,05"})});
    else if (chance(0.15))
      c.insert(c.end(), {"--pixels", pick({"6000", "4000"})});
    const auto some = [&](const std::string& option, const std::vector<std::string>& list,
                          int most) {
      // Gives the option 1 to `most` times; each value is drawn afresh, so the same one can come
      // twice.
      const int n = 1 + static_cast<int>(random() % static_cast<unsigned>(most));
      for (int i = 0; i < n; ++i) c.insert(c.end(), {option, pick(list)});
    };
    if (c[0] == "table") {
      some("--aperture", N, 3);
      some("--distance", D, 4);
    } else if (c[0] == "plan") {
      c.insert(c.end(), {"--near", pick({"0,4", "1", "2", "5", "10"})});
      // Three times in ten the far limit is left out. When given, it can be nearer than the near
      // one, as with 10 and 3.
      if (chance(0.7)) c.insert(c.end(), {"--far", pick({"3", "8", "20", "inf"})});
    } else if (c[0] == "bracket") {
      c.insert(c.end(), {"--aperture", pick(N), "--near", pick({"1", "2", "3", "5"})});
      if (chance(0.4)) c.insert(c.end(), {"--far", pick({"4", "10"})});
    } else if (c[0] == "chart") {
      some("--aperture", N, 5);
      // The highest start, 2, is below the lowest end, 5, so the range is never reversed.
      c.insert(c.end(), {"--from", pick({"0,3", "1", "2"}), "--to", pick({"5", "30", "100"})});
    } else if (c[0] == "blur") {
      some("--aperture", N, 3);
      c.insert(c.end(), {"--distance", pick(D)});
      some("--background", {"1", "4", "10", "inf", "0,9"}, 3);
    } else if (c[0] == "equivalent") {
      c.insert(c.end(), {"--aperture", pick(N), "--distance", pick(D), "--format-b",
                         std::to_string(random() % 11)});
    } else {
      // These come on top of the focal length given above, so the card gets two to four; `enter`
      // types them into the tool's own box, separated by spaces.
      some("--focal", {"14", "24", "50", "200"}, 3);
      some("--aperture", N, 3);
    }
    cases.push_back(c);
  }
  return cases;
}

TEST_F(PlanningFiguresTest, TheWorkedExamples) {
  for (const auto& command : kWorked) compare(command);
}

// 42 cases are six for each of the seven tools.
TEST_F(PlanningFiguresTest, GeneratedCases) {
  for (const auto& command : GeneratedCases(42)) compare(command);
}

// A camera body chosen by name types its sides (43,27 mm / crop factor as the diagonal, in the
// body's aspect ratio, to 4 significant digits, as on the page): the rows are the console's for
// those sides.
TEST_F(PlanningFiguresTest, ACameraBodyChosenByNameGivesTheConsolesRowsForItsSides) {
  // For the second body, 43,27 / 1,62 gives a diagonal of 26,71 mm, and sides in 3:2 of 22,22 and
  // 14,82 mm. For the third, 43,27 / 2 gives 21,635 mm, and 0,8 and 0,6 of it are 17,31 and 12,98
  // mm.
  const struct {
    const char *name, *larg, *haut;
  } bodies[] = {
      {"Nikon D750", "36", "24"},
      {"Canon EOS 7D", "22,22", "14,82"},  // crop factor 1,62
      {"Olympus E-M5", "17,31", "12,98"},  // 2, in 4:3
  };
  const std::vector<std::string> own = {"--focal",    "50", "--aperture", "5,6", "--aperture", "11",
                                        "--distance", "2",  "--distance", "10"};
  CameraGroup* camera = planning().camera();
  for (const auto& body : bodies) {
    std::vector<std::string> command = {"table", "--format", "8"};
    command.insert(command.end(), own.begin(), own.end());
    // Goes back to a listed format before each body, so that the sides checked below cannot be
    // left over from the body before.
    enter(command);
    Type(camera->body()->box(), QString::fromUtf8(body.name));
    QTest::keyClick(camera->body()->box(), Qt::Key_Return);
    // The list's last entry is the one that shows the two sides as fields.
    EXPECT_EQ(camera->field("format")->list()->currentIndex(),
              camera->field("format")->list()->count() - 1);
    EXPECT_EQ(camera->field("size")->state(), QStringList({body.larg, body.haut})) << body.name;
    EXPECT_FALSE(camera->following());
    // The console is given the sides, not the body's name; the rest of the command is the one
    // entered in the window.
    std::vector<std::string> sized = {"table", "--size", body.larg, body.haut};
    sized.insert(sized.end(), own.begin(), own.end());
    sized.emplace_back("--json");
    const Console console = RunConsole(sized);
    ASSERT_EQ(console.status, 0);
    std::vector<std::string> notes;
    EXPECT_EQ(ShownRows(*planning().tool("table")->results()),
              InWindowWords(Command::Table, console.out, notes))
        << body.name;
  }
}

TEST_F(PlanningFiguresTest, CompletionOffersTheBodiesAsOneTypesAndAnUnknownNameIsSaid) {
  CameraGroup* camera = planning().camera();
  BodyField* body = camera->body();
  EXPECT_EQ(body->box()->accessibleName(), "Appareil");
  body->box()->setFocus();
  // Typed key by key, since a completer answers to typing and not to a text set by the program.
  // Lower case and a partial name must be enough.
  QTest::keyClicks(body->box(), "nikon d75");
  ASSERT_NE(body->completer(), nullptr);
  QAbstractItemView* popup = body->completer()->popup();
  ASSERT_TRUE(popup->isVisible());
  // Stops the test before the first suggestion is read from an empty list.
  ASSERT_GE(popup->model()->rowCount(), 1);
  EXPECT_EQ(popup->model()->index(0, 0).data().toString(), "Nikon D750");
  // Down to the first suggestion, Enter to take it.
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_EQ(body->box()->text(), "Nikon D750");
  EXPECT_EQ(camera->field("size")->state(), QStringList({"36", "24"}));
  EXPECT_EQ(body->status()->text(), "Format de l'appareil Nikon D750 : 36 x 24 mm.");
  // An unknown name keeps the format.
  Type(body->box(), "Zorglub 3000");
  QTest::keyClick(body->box(), Qt::Key_Return);
  EXPECT_EQ(body->status()->text(),
            "« Zorglub 3000 » n'est pas un appareil connu : le format reste le même.");
  // The message must also be in the box's description, so that a screen reader gives it with the
  // field.
  EXPECT_TRUE(body->box()->accessibleDescription().contains("Zorglub"));
  EXPECT_EQ(camera->field("size")->state(), QStringList({"36", "24"}));
  // Taking the calculator's values again leaves no body.
  QTest::mouseClick(camera->followButton(), Qt::LeftButton);
  EXPECT_TRUE(body->box()->text().isEmpty());
  EXPECT_TRUE(camera->following());
}

}  // namespace
}  // namespace calvora
