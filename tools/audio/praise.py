"""The praise lines a child hears, in every shipped language. English is
spoken by Festival's HTS voice (a recorded speaker's statistical model: warm,
human and deterministic; the exclamation mark gives it a happy contour); the
others by espeak-ng, the only Debian voices for most of them. A clip is
praise_NAME.wav in English, praise_NAME.CODE.ogg otherwise: the game plays the
one of the language it speaks."""

# language code (content/lang/languages.json) -> espeak-ng voice
VOICES = {"es": "es", "fr": "fr-fr", "de": "de", "pt-BR": "pt-br", "it": "it", "zh-Hans": "cmn", "ar": "ar"}

PRAISE = {
    "amazing": {"en": "Amazing!", "es": "¡Increíble!", "fr": "Incroyable !", "de": "Toll!", "pt-BR": "Incrível!",
                "it": "Incredibile!", "zh-Hans": "太棒了！", "ar": "رائع!"},
    "amazing_you_did_it": {"en": "Amazing, you did it!", "es": "¡Increíble, lo lograste!",
                           "fr": "Incroyable, tu as réussi !", "de": "Toll, du hast es geschafft!",
                           "pt-BR": "Incrível, você conseguiu!", "it": "Incredibile, ce l'hai fatta!",
                           "zh-Hans": "太棒了，你做到了！", "ar": "رائع، لقد نجحت!"},
    "fantastic": {"en": "Fantastic!", "es": "¡Fantástico!", "fr": "Fantastique !", "de": "Fantastisch!",
                  "pt-BR": "Fantástico!", "it": "Fantastico!", "zh-Hans": "好极了！", "ar": "مذهل!"},
    "great_job": {"en": "Great job!", "es": "¡Buen trabajo!", "fr": "Bravo !", "de": "Gut gemacht!",
                  "pt-BR": "Bom trabalho!", "it": "Ottimo lavoro!", "zh-Hans": "做得好！", "ar": "أحسنت!"},
    "nice_work": {"en": "Nice work!", "es": "¡Qué bien hecho!", "fr": "Beau travail !", "de": "Schöne Arbeit!",
                  "pt-BR": "Muito bem feito!", "it": "Bel lavoro!", "zh-Hans": "干得漂亮！", "ar": "عمل جميل!"},
    "very_good": {"en": "Very good!", "es": "¡Muy bien!", "fr": "Très bien !", "de": "Sehr gut!",
                  "pt-BR": "Muito bem!", "it": "Molto bene!", "zh-Hans": "非常好！", "ar": "جيد جدًا!"},
    "outstanding": {"en": "Outstanding!", "es": "¡Extraordinario!", "fr": "Exceptionnel !", "de": "Hervorragend!",
                    "pt-BR": "Sensacional!", "it": "Eccezionale!", "zh-Hans": "真了不起！", "ar": "ممتاز!"},
    "splendid": {"en": "Splendid!", "es": "¡Espléndido!", "fr": "Splendide !", "de": "Prima!",
                 "pt-BR": "Esplêndido!", "it": "Splendido!", "zh-Hans": "真精彩！", "ar": "باهر!"},
}
