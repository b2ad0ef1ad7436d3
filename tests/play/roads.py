"""Script fragments that reach the hub and each activity by touch, as quickly as a child could.

    self.play(roads.first_run_to_feeding() + "...")     # a fresh install can only go to feeding

    self.play(roads.FIRST_RUN)                          # once; later runs may go anywhere
    self.play(roads.to(roads.PLANT) + "..." + roads.BACK_TO_HUB + roads.enter(roads.PLANT))
"""
HUB = "主场景"
FEED, DRESS, PLANT, LAB = "喂食场景", "换装场景", "种花场景", "魔法实验室"
BUTTONS = {FEED: "FeedButton", DRESS: "DressButton", PLANT: "PlantButton", LAB: "LabButton"}

PERMISSION = """
await scene MicrophoneRequest
wait 1
tap Ask/Confirm
"""

TITLE = f"""
await scene {HUB}
await host 场景时长-佩洛乐园-PLAY页面
wait 1.2
"""

PLAY = """
tap TitleController.playButtonInputDetector
await log "play btn4"
"""

# He asks for the microphone; closing it brings the chest.
FIRST_GUIDE = """
await state UserGuide_FirstEnterScene_Mic
wait 1
tap MicrophoneButton
wait 1.6
tap CloseRecordingButton
"""

# Waits for the main guide, and for its buttons to have come in.
BUTTONS_IN = """
await host tavrim004 40
wait 2.5
"""

# From a fresh install to the hub, where only the feeding button can be pressed.
FIRST_HUB = PERMISSION + TITLE + PLAY + FIRST_GUIDE + BUTTONS_IN

# A whole first run, which ends as soon as its choice is stored.
FIRST_RUN = FIRST_HUB + """
tap FeedButton
wait 0.3
"""

# From the start of any later run to the hub, with everything free. The present is left alone.
LATER_HUB = TITLE + PLAY + BUTTONS_IN

# From an activity, by the back key.
BACK_TO_HUB = f"""
back
await scene {HUB}
""" + BUTTONS_IN


def enter(scene):
    """From the hub. It ends in the activity's first frame, with the cover still shut."""
    return f"tap {BUTTONS[scene]}\nawait scene {scene}\n"


def first_run_to_feeding():
    return FIRST_HUB + enter(FEED)


def to(scene):
    """From the start of a run that follows FIRST_RUN."""
    return LATER_HUB + enter(scene)
