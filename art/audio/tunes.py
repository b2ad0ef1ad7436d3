"""The game's music: a tune for each place. midi.py describes the notation, and music.py the
accompaniment patterns."""

from typing import NamedTuple


class Tune(NamedTuple):
    keys: list
    file: str
    about: str
    tempo: int
    chords: str
    melody: str
    leads: tuple  # (instrument, octaves up) for each of the two verses.
    harmony: str  # Joins the second verse.
    bass: tuple
    backing: tuple
    drums: tuple = ()
    eighths: int = 8  # In a bar.
    swing: float = 0.0  # How late the off-beats come, in eighths.
    transpose: int = 0
    lyrics: str = ""  # Sung in the first verse, a character to a note.


TITLE = Tune(
    ["intro_song"], "片头曲", "Pello's song: a bright march for recorder and ukulele", 120,
    "C C F G  C Am F,G C  F C Dm G  C F G C",
    """G4 - E4 - G4 - C5 - | E5 - D5 C5 G4 - - . | A4 - F4 - A4 - C5 - | D5 - C5 B4 G4 - - . |
       G4 - E4 - G4 - C5 - | E5 - D5 C5 A4 - - . | A4 - C5 - B4 - D5 - | C5 - - - - - . . |
       A4 A4 C5 - F5 - - . | E5 E5 C5 - G4 - - . | F4 F4 A4 - D5 - - . | D5 C5 B4 - G4 - - . |
       G4 - E4 - G4 - C5 - | F5 - E5 D5 A4 - - . | G4 - B4 - D5 - E5 D5 | C5 - - - - - . .""",
    (("recorder", 1), ("glock", 1)), "clarinet", ("bass", "r - . . f - . ."),
    (("ukulele", "x - x x . x x x"), ("piano", ". . x . . . x .")),
    (("shaker", "x x x x x x x x"), ("clap", ". . x . . . x ."), ("kick", "x . . . x . . .")),
    transpose=-5)

TUNES = [
    TITLE,
    TITLE._replace(
        keys=["intro_song_lyrics"], file="片头曲-含歌词", about="Pello's song, sung in Mandarin",
        lyrics="佩洛佩洛，圆圆的脸，摇摇尾巴，眨一眨眼。扑通扑通，跳进水面，快来一起玩！"
               "啦啦啦啦，种朵小花，啦啦啦啦，吃个西瓜。穿上新衣，变个魔法，我们都笑哈哈！"),
    Tune(["main_scene_bgm"], "主场景背景音乐", "The pool: an easy calypso on steel drum", 104,
         "C F G C  C F G C  F G Em Am  F C Dm,G C",
         """E5 - - G5 - - E5 C5 | A4 - C5 - F5 - . . | D5 - - F5 - - D5 B4 | C5 - E5 - G4 - . . |
            E5 - - G5 - - E5 C5 | A4 - C5 - A5 - G5 F5 | G5 - - D5 - - E5 D5 | C5 - - - . . . . |
            . A4 C5 F5 A5 - F5 - | G5 - - D5 - - . . | . G4 B4 E5 G5 - E5 - | E5 - - C5 - - . . |
            F5 - - A5 - - F5 C5 | E5 - - G5 - - E5 C5 | D5 - F5 - D5 - B4 - | C5 - - - . . . .""",
         (("steeldrum", 0), ("marimba", 0)), "flute", ("bass", "r - - f - - r ."),
         (("ukulele", ". x . x . x x ."),),
         (("shaker", "x . x x x . x x"), ("bongo", ". . . x . . x x"),
          ("conga", "x . . . x . . ."))),
    Tune(["换装初始场景背景音乐"], "换装初始场景背景音乐", "The wardrobe: a strut for vibraphone", 116,
         "C Am Dm G7  C Am D7 G7  F G Em A7  Dm G7 C G7",
         """G4 A4 C5 E5 . E5 - . | E5 D5 C5 A4 - - . . | F4 A4 D5 F5 . F5 - . | F5 E5 D5 B4 - - . . |
            G4 A4 C5 E5 . G5 - . | A5 G5 E5 C5 - - . . | D5 - F#5 - A5 - F#5 D5 | G5 - - - . . . . |
            A5 - . A5 F5 - C5 - | G5 - . G5 D5 - B4 - | G5 - . G5 E5 - B4 - | C#5 - E5 - A5 - . . |
            F5 E5 D5 A4 . D5 F5 - | G5 F5 D5 B4 . G4 B4 D5 | C5 - E5 - C5 - . . | . . . . D5 . B4 .""",
         (("vibes", 0), ("muted", 0)), "vibes", ("bass", "r - f - r - f -"),
         (("piano", "x . . x . . . ."),),
         (("hat", "x . x x x . x x"), ("rim", ". . x . . . x .")), swing=0.3),
    Tune(["圣诞场景背景音乐"], "圣诞场景背景音乐", "Christmas: Jingle Bells with sleigh bells", 108,
         "C C F,C D7,G  C C F,C G7,C  C C,F F,G G,C  C C,F F,G G7,C",
         """E5 E5 E5 - E5 E5 E5 - | E5 G5 C5 D5 E5 - - . | F5 F5 F5 F5 F5 E5 E5 E5 |
            E5 D5 D5 E5 D5 - G5 - | E5 E5 E5 - E5 E5 E5 - | E5 G5 C5 D5 E5 - - . |
            F5 F5 F5 F5 F5 E5 E5 E5 | G5 G5 F5 D5 C5 - - . | G4 E5 D5 C5 G4 - - . |
            G4 E5 D5 C5 A4 - - . | A4 F5 E5 D5 B4 - - . | G5 G5 F5 D5 E5 - - . |
            G4 E5 D5 C5 G4 - - . | G4 E5 D5 C5 A4 - - . | A4 F5 E5 D5 G5 G5 G5 G5 |
            A5 G5 F5 D5 C5 - . .""",
         (("celesta", 0), ("flute", 0)), "horn", ("bass", "r . f . r . f ."),
         (("pizzicato", ". x . x . x . x"),), (("sleigh", "x x x x x x x x"),)),
    Tune(["兔子场景背景音乐"], "兔子场景背景音乐", "Rabbit: a hopping polka for xylophone", 132,
         "C C G7 G7  G7 G7 C C  F F C C  G7 G7 C,G7 C",
         """C5 . G5 . E5 . G5 . | C5 D5 E5 F5 G5 . . . | B4 . G5 . D5 . G5 . | B4 C5 D5 E5 F5 . . . |
            F5 . D5 . B4 . D5 . | G5 F5 E5 D5 B4 . G4 . | C5 . E5 . G5 . E5 . | C5 - - . . . . . |
            A5 . A5 . F5 . C5 . | A4 C5 F5 G5 A5 . . . | G5 . G5 . E5 . C5 . | G4 C5 E5 F5 G5 . . . |
            F5 G5 F5 . D5 . B4 . | D5 E5 D5 . B4 . G4 . | C5 . E5 . D5 . B4 . | C5 . G4 . C5 . . .""",
         (("xylophone", 0), ("clarinet", 0)), "oboe", ("bassoon", "r . . . f . . ."),
         (("pizzicato", ". . x . . . x ."),),
         (("block", ". . x . . . x x"), ("shaker", "x . x . x . x ."))),
    Tune(["翅膀场景背景音乐"], "翅膀场景背景音乐", "Angel: a floating waltz for music box and harp", 100,
         "C Em F C  Dm Am F G  C Em F Am  F G C C",
         """E5 - - - G5 - | B5 - - - G5 - | A5 - G5 - F5 - | G5 - - - - - |
            F5 - - - A5 - | E5 - - - C5 - | A4 - C5 - F5 - | D5 - - - - - |
            E5 - - - G5 - | B5 - - - G5 - | A5 - B5 - C6 - | E5 - - - - - |
            F5 - A5 - F5 - | D5 - G5 - B4 - | C5 - - - - - | - - - - . .""",
         (("musicbox", 0), ("flute", 0)), "choir", ("bass", "r - - - - -"),
         (("harp", "1 2 3 4 3 2"), ("strings", "x - - - - -")), eighths=6),
    Tune(["生日场景背景音乐"], "04023生日装背景音乐", "Birthday: a fairground waltz for accordion", 156,
         "C C F C  G7 C D7 G7  C C F Dm  C G7 C C",
         """G4 - C5 - E5 - | G5 - - - E5 - | F5 - A5 - F5 - | E5 - - - C5 - |
            D5 E5 F5 - D5 - | E5 F5 G5 - E5 - | D5 - F#5 - A5 - | G5 - - - . . |
            G4 - C5 - E5 - | G5 - - - C6 - | A5 - G5 - F5 - | D5 - - - F5 - |
            E5 F5 G5 - E5 - | D5 E5 F5 - B4 - | C5 - E5 - G5 - | C5 - - - . .""",
         (("accordion", 0), ("glock", 0)), "trumpet", ("tuba", "r - . . . ."),
         (("piano", ". . x . x ."),), (("tambourine", ". . x . x ."), ("kick", "x . . . . .")),
         eighths=6),
    Tune(["青蛙场景背景音乐"], "青蛙场景背景音乐", "Frog: a pond shuffle for banjo and tuba", 120,
         "C C Am C  C Am G G  F F C Am  C G C C",
         """C5 - . C5 A4 G4 . . | E4 G4 A4 G4 - - . . | A4 - . A4 C5 E5 . . | D5 C5 A4 G4 - - . . |
            C5 - . C5 D5 E5 . . | G5 E5 D5 C5 A4 - . . | G4 - A4 - D5 - E5 - | D5 - - - . . . . |
            A4 C5 . C5 . . A4 C5 | D5 C5 A4 C5 - - . . | G4 E5 . E5 . . G4 E5 | E5 D5 C5 A4 - - . . |
            G4 A4 C5 E5 G5 - E5 - | D5 - E5 D5 G4 - A4 - | C5 - - - . . . . | . . G4 . C5 . . .""",
         (("harmonica", 0), ("marimba", 0)), "bassoon", ("tuba", "r . . . f . . ."),
         (("banjo", ". . x . . . x x"),),
         (("guiro", ". . . . x - - ."), ("block", ". . x . . . x .")), swing=0.25),
    Tune([], "scene/music_plant", "The flower house: a gentle air for ocarina and guitar", 88,
         "F Bb F C  F Bb F,C F  Dm Am Bb F  Gm Dm Bb,C F",
         """A4 - C5 - F5 - - G5 | F5 - D5 - Bb4 - - . | A4 - C5 - F5 - A5 - | G5 - - - - - . . |
            A5 - G5 F5 C5 - - . | D5 - F5 D5 Bb4 - - . | A4 - C5 - G4 - C5 - | F4 - - - - - . . |
            D5 - - E5 F5 - D5 - | E5 - C5 - A4 - - . | Bb4 - - C5 D5 - F5 - | C5 - - - - - . . |
            Bb4 - D5 - G5 - - F5 | F5 - D5 - A4 - - . | D5 - F5 - E5 - G5 - | F5 - - - - - . .""",
         (("ocarina", 0), ("kalimba", 0)), "clarinet", ("bass", "r - - - f - - ."),
         (("guitar", "1 2 3 2 4 3 2 3"),), (("shaker", ". . x . . . x x"),)),
    Tune([], "scene/music_feed", "The kitchen: a skipping jig for clarinet and piano", 144,
         "G C G D  G C D7 G  Em Am D G  C G D7 G",
         """G4 - B4 D5 - B4 | C5 - E5 G5 - . | D5 - B4 G4 A4 B4 | A4 - - D4 - . |
            G4 - B4 D5 - B4 | C5 - E5 G5 - E5 | D5 C5 B4 A4 - F#4 | G4 - - - . . |
            E5 - E5 B4 - B4 | C5 B4 C5 A4 - . | D5 - D5 A4 - A4 | B4 A4 B4 G4 - . |
            E5 F#5 G5 E5 - C5 | D5 - B4 G4 - B4 | A4 B4 C5 D5 - F#4 | G4 - - - . .""",
         (("clarinet", 0), ("marimba", 1)), "flute", ("pizzicato", "r - . f - ."),
         (("piano", ". . x . . x"),), (("shaker", "x . x x . x"), ("claves", ". . . x . .")),
         eighths=6),
    Tune([], "scene/music_lab", "The magic lab: a curious tiptoe for celesta and bassoon", 108,
         "Am Am Dm E7  Am Am F,E7 Am  C G F C  Dm Am F E7",
         """A4 . C5 . E5 . D#5 E5 | A5 - E5 . C5 . . . | D5 . F5 . A5 . G#5 A5 | G#5 - E5 . B4 . . . |
            A4 . C5 . E5 . D#5 E5 | C6 - A5 . E5 . . . | F5 . A5 . G#5 . B5 . | A5 - - . . . . . |
            G5 - E5 G5 C6 - G5 - | B5 A5 G5 . D5 - . . | F5 - C5 F5 A5 - F5 - | G5 F5 E5 . C5 - . . |
            D5 E5 F5 . A5 . F5 . | C5 D5 E5 . A5 . E5 . | F5 . C5 . A4 . C5 . | B4 - G#4 - E4 - . .""",
         (("celesta", 0), ("clarinet", -1)), "vibes", ("bassoon", "r . . . f . . ."),
         (("pizzicato", ". . x . . . x ."),),
         (("triangle", "x - - - . . . ."), ("block", ". . . . . . x x"))),
]
