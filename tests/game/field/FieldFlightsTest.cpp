/*
 * Checks the paths that chips, bonus overlays and obstacles fly when a level starts, is reshuffled
 * or ends. A test builds a small field, sets the state timer that gives the flights their
 * duration, calls one animation function and inspects the path effects it put on the effect host.
 * No frames are run, so the paths are read as they were created.
 */
#include "game/field/FieldFlights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/FX.h"
#include "engine/fx/FXHost.h"
#include "tests/game/field/FieldArtFixture.h"

namespace {

class FieldFlightsTest : public FieldArtFixture {
 protected:
  // The flights started so far: every piece is a path effect on the host.
  static std::vector<const FX*> Flights() {
    // The pointers are borrowed from the host and hold only while it keeps the effects. They
    // follow the host's order, which the tests rely on when they index pieces; effects of other
    // types are skipped.
    std::vector<const FX*> flights;
    for (const auto& effect : FXHostInstance->ActiveFX) {
      if (const FX* flight = dynamic_cast<const FX*>(effect.get())) flights.push_back(flight);
    }
    return flights;
  }

  static std::vector<std::string> FlightTextures() {
    std::vector<std::string> names;
    for (const FX* flight : Flights()) names.push_back(NameOf(flight->Texture));
    return names;
  }

  static void ExpectPoint(Point expected, Point actual, const std::string& label) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << label;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << label;
  }
};

TEST_F(FieldFlightsTest, TheIntroFliesEveryPieceInThroughTheFieldsCentre) {
  Build({"1j bf1 2"});
  field().StateTimer = 1200.0f;
  IntroAnimation(field());
  EXPECT_EQ((std::vector<std::string>{"t_1.png", "t_1_bonus1.png", "rock.png", "t_2.png"}), FlightTextures())
      << "chip, overlay and obstacle, cell by cell; the empty cell has only its rock";
  // The corners and edge midpoints of the field's square, 8 cells of 78 pixels or 624 a side.
  const std::vector<Point> outline = {{0, 312}, {312, 0}, {624, 312}, {312, 624},
                                      {0, 0},   {624, 0}, {0, 624},   {624, 624}};
  const std::vector<Point> ends = {{39, 39}, {39, 39}, {117, 39}, {195, 39}};
  std::vector<const FX*> flights = Flights();
  ASSERT_EQ(4u, flights.size());
  for (std::size_t i = 0; i < flights.size(); ++i) {
    const FX& flight = *flights[i];
    std::string label = "piece " + std::to_string(i);
    EXPECT_FLOAT_EQ(1200.0f, flight.Duration) << label;
    EXPECT_EQ(2, flight.Layer) << label;
    EXPECT_FLOAT_EQ(78.0f, flight.Size.x) << label;
    EXPECT_FLOAT_EQ(360.0f, flight.AngleTo) << label;
    ASSERT_EQ(3u, flight.Points.size()) << label;
    // Which of the eight points a piece starts from is left open; it only has to be one of them.
    bool fromOutline = false;
    for (Point point : outline) fromOutline = fromOutline || (point.x == flight.Points[0].x && point.y == flight.Points[0].y);
    EXPECT_TRUE(fromOutline) << label << " starts on the field's outline";
    ExpectPoint({312, 312}, flight.Points[1], label + " passes the centre of cells (3, 3) and (4, 4)");
    ExpectPoint(ends[i], flight.Points[2], label + " ends on its cell");
  }
  ExpectPoint(flights[0]->Points[0], flights[1]->Points[0], "a cell's pieces fly together");
}

TEST_F(FieldFlightsTest, AReshuffleFliesEveryMovableChipFromItsOldCell) {
  Build({"1 2j 3f1"});
  // The two entries are swapped: cell 0's chip came from cell 1's centre at x 117, and cell 1's
  // from x 39. Paths start at these positions and end at the grid's own.
  field().ShuffleGrid[0].Position = {117, 39};
  field().ShuffleGrid[1].Position = {39, 39};
  field().StateTimer = 1000.0f;
  ShuffleAnimation(field());
  EXPECT_EQ((std::vector<std::string>{"t_1.png", "t_2.png"}), FlightTextures())
      << "the rock's chip stays; colour 2 has no overlay to fly";
  std::vector<const FX*> flights = Flights();
  ASSERT_EQ(2u, flights.size());
  ExpectPoint({117, 39}, flights[0]->Points[0], "from where its chip came");
  ExpectPoint({39, 39}, flights[0]->Points[2], "to its cell");
  EXPECT_FLOAT_EQ(1000.0f, flights[1]->Duration);
}

TEST_F(FieldFlightsTest, TheFieldFliesOutCellByCellAtItsOwnPace) {
  Build({"1j 2"});
  field().StateTimer = 1300.0f;
  // A fresh generator makes the sequence repeatable. A cell takes two draws, drift first and then
  // duration, and its overlay takes none. For cell 0, 16838 gives 0.0694 cells or 5.41 pixels to
  // the right, and 5758 gives 0.6527 of 1300 ms.
  GameRandom = RandomGenerator();  // draws 16838, 5758, 10113, 17515 from here
  ChipsFlyOut(field());
  std::vector<const FX*> flights = Flights();
  ASSERT_EQ(3u, flights.size());
  // Each cell hops a cell up, then falls below the 768-pixel screen, drifting sideways by
  // (draw x 5 / 32767 - 2.5) cells, over 0.6 + draw x 0.3 / 32767 of the pause.
  ExpectPoint({39, 39}, flights[0]->Points[0], "cell 0 starts on its cell");
  ExpectPoint({39, -39}, flights[0]->Points[1], "a cell up");
  ExpectPoint({44.4096f, 846}, flights[0]->Points[2], "cell 0 drifts right");
  EXPECT_NEAR(848.533f, flights[0]->Duration, 1e-2f);
  EXPECT_FLOAT_EQ(flights[0]->Duration, flights[1]->Duration) << "its overlay with it";
  ExpectPoint({42.3671f, 846}, flights[2]->Points[2], "cell 1 drifts left");
  EXPECT_NEAR(988.467f, flights[2]->Duration, 1e-2f);
}

TEST_F(FieldFlightsTest, WithoutArtNoPieceFlies) {
  ClearChipSpriteSets();
  // The obstacle types are registered again without the rock sprite. This has to come before
  // Build, which still needs a type for the code f.
  ObstacleTypes.DeleteObstacleTypes();
  RegisterCellCodeObstacles();
  Build({"1j bf1 2"});
  IntroAnimation(field());
  EXPECT_TRUE(Flights().empty());
}

}  // namespace
