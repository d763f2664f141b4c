/*
 * Checks radio buttons and check boxes inside a real dialog: the cells they draw, the value they
 * hand back, and how keys and clicks change it. Open must run before a test uses the cluster,
 * button or dialog pointers. Key hands its event straight to the application, so its effect can be
 * checked at once, while a click waits in the backend's script until Settle runs the loop.
 */
#include "cluster.h"

#include "controls_fixture.h"
#include "dialog.h"

namespace tv {
namespace {

class ClusterTest : public testing::ControlsTest {
 protected:
  // A dialog at desktop (0,0), screen (0,1); the cluster at (3,3): screen (3,4).
  void Open(std::unique_ptr<TCluster> cluster) {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 50, 14), "Pick");
    Cluster = d->Insert(std::move(cluster));
    Other = d->Insert(std::make_unique<TButton>(TRect(30, 10, 40, 12), "O~K~", cmOK, bfDefault));
    Dialog = static_cast<TDialog*>(App.DeskTop->Insert(std::move(d)));
  }
  void Key(std::uint16_t code, std::uint8_t ch = 0, std::uint8_t shift = 0) {
    TEvent e = TEvent::Key(code, ch, shift);
    App.HandleEvent(e);
  }
  TCluster* Cluster = nullptr;
  TButton* Other = nullptr;
  TDialog* Dialog = nullptr;
};

TEST_F(ClusterTest, RadioButtonsDrawOneMarkAndFollowTheArrows) {
  Open(std::make_unique<TRadioButtons>(TRect(3, 3, 22, 6),
                                       std::vector<std::string>{"~B~lue", "Green", "Cyan"}));
  std::uint16_t word = 1;
  Cluster->SetData(&word);
  Show();
  EXPECT_EQ(Text(3, 4, 12), " ( ) Blue   ");
  EXPECT_EQ(Text(3, 5, 12), " (•) Green  ");
  EXPECT_EQ(Text(3, 6, 12), " ( ) Cyan   ");
  // Focused: the cursor item in the selected colour.
  EXPECT_TRUE(RowAttr(3, 5, 11, 0x3F));
  EXPECT_TRUE(RowAttr(3, 4, 5, 0x30));
  EXPECT_TRUE(RowAttr(8, 4, 1, 0x3E));  // the B of Blue

  Key(kbDown);
  std::uint16_t out = 0;
  Cluster->GetData(&out);
  EXPECT_EQ(out, 2);
  Key(kbDown);  // wraps round
  Cluster->GetData(&out);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(Dialog->Current, Cluster);  // the arrows stayed in the cluster
}

TEST_F(ClusterTest, RadioValueOutsideTheItemsMarksNoneAndComesBack) {
  // The three items have the values 0 to 2, so 3 is the first value past them and 0xFFFF the
  // largest the word can hold.
  for (std::uint16_t word : {std::uint16_t(3), std::uint16_t(0xFFFF)}) {
    SCOPED_TRACE(word);
    App.DeskTop->Delete(Dialog);
    Open(std::make_unique<TRadioButtons>(TRect(3, 3, 22, 6),
                                         std::vector<std::string>{"Blue", "Green", "Cyan"}));
    Cluster->SetData(&word);
    Show();
    EXPECT_EQ(Text(3, 4, 12), " ( ) Blue   ");
    EXPECT_EQ(Text(3, 5, 12), " ( ) Green  ");
    EXPECT_EQ(Text(3, 6, 12), " ( ) Cyan   ");
    EXPECT_EQ(Backend.Cursor().Where, (TPoint{5, 4}));  // on the first item
    std::uint16_t out = 0;
    Cluster->GetData(&out);
    // The value comes back as it was set, not forced to a valid item, until the user chooses one.
    EXPECT_EQ(out, word);
    Key(' ', ' ');  // marks the item under the cursor
    Cluster->GetData(&out);
    EXPECT_EQ(out, 0);
  }
}

TEST_F(ClusterTest, HotLetterAndClickChooseAnItem) {
  Open(std::make_unique<TRadioButtons>(TRect(3, 3, 22, 6),
                                       std::vector<std::string>{"~B~lue", "~G~reen", "~C~yan"}));
  // The focus leaves the cluster first, so Alt-C has to bring it back as well as choose item 2.
  Other->Focus();
  Key(kbAltC, 0, kbAltShift);
  EXPECT_EQ(Cluster->Value, 2u);
  EXPECT_EQ(Dialog->Current, Cluster);
  // Screen row 5 is row 1 of the cluster, which is Green.
  Click({10, 5});
  Settle();
  EXPECT_EQ(Cluster->Value, 1u);
}

TEST_F(ClusterTest, CheckBoxesToggleBitsWithSpace) {
  Open(std::make_unique<TCheckBoxes>(TRect(3, 3, 29, 7),
                                     std::vector<std::string>{"One", "Two", "Three", "Four"}));
  std::uint16_t word = 0x5;
  Cluster->SetData(&word);
  Show();
  EXPECT_EQ(Text(3, 4, 9), " [X] One ");
  EXPECT_EQ(Text(3, 5, 9), " [ ] Two ");
  EXPECT_EQ(Text(3, 6, 9), " [X] Thre");
  // From 0x5 (bits 0 and 2), space on Two sets bit 1 and gives 0x7; space on Three then clears bit
  // 2 and leaves 0x3.
  Key(kbDown);
  Key(' ', ' ');
  Key(kbDown);
  Key(' ', ' ');
  std::uint16_t out = 0;
  Cluster->GetData(&out);
  EXPECT_EQ(out, 0x3);
  EXPECT_EQ(Cluster->DataSize(), 2u);
}

TEST_F(ClusterTest, ItemsFillColumnsTopToBottom) {
  Open(std::make_unique<TRadioButtons>(TRect(3, 3, 40, 5),
                                       std::vector<std::string>{"A", "Bb", "C"}));
  Show();
  EXPECT_EQ(Text(3, 4, 16), " (•) A   ( ) C  ");
  EXPECT_EQ(Text(3, 5, 16), " ( ) Bb         ");
  // Points are relative to the cluster. Its two rows hold A and Bb, so C starts a second column,
  // and the cell below C belongs to no item.
  EXPECT_EQ(Cluster->ItemAt({9, 0}), 2);
  EXPECT_EQ(Cluster->ItemAt({9, 1}), -1);
  Key(kbRight);
  EXPECT_EQ(Cluster->Value, 2u);
}

TEST_F(ClusterTest, DisabledItemsAreSkipped) {
  Open(std::make_unique<TRadioButtons>(TRect(3, 3, 22, 6),
                                       std::vector<std::string>{"Blue", "Green", "Cyan"}));
  // The mask has one bit for each item: 0x2 is Green, so Down goes from item 0 straight to item 2.
  Cluster->SetButtonState(0x2, false);
  Key(kbDown);
  EXPECT_EQ(Cluster->Value, 2u);
  Show();
  EXPECT_TRUE(RowAttr(3, 5, 10, 0x38));  // the disabled item
}

}  // namespace
}  // namespace tv
